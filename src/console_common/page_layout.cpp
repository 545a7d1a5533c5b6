/*
 * Turns a model's page descriptions into a PageLayout for the window to apply: every frame control
 * is hidden, then the chosen page's controls, header text and matching strip are shown. The effect
 * page's index is the current effect preset's kind.
 */
#include "console_common/page_layout.h"

#include "console_common/console_tables.h"

namespace console {

namespace {

PageLayout layPage(const FramePages &frame, int page)
{
    PageLayout out;
    out.hidden = frame.frameControls;
    out.headerBox = frame.headerBox;
    // An out-of-range page still hides every frame control and names the header box, but shows
    // nothing and sorts no strips.
    if (page < 0 || static_cast<size_t>(page) >= frame.pages.size())
        return out;
    const PageDescription &p = frame.pages[static_cast<size_t>(page)];
    out.shown = p.shown;
    out.headerText = p.headerText;
    for (const QString &strip : frame.strips) {
        if (strip == p.headerStrip)
            out.stripsShown << strip;
        else
            out.stripsHidden << strip;
    }
    return out;
}

} // namespace

PageLayout ShowMusicPage(const ModelDescription &model, int tab)
{
    return layPage(model.window.musicPages, tab);
}

PageLayout ShowEffectPage(const ConsoleTables &tables)
{
    const ModelDescription &model = tables.model();
    PageLayout out = layPage(model.window.effectPages, tables.EffectKind(ConsoleTables::kCurrentEffPreset));
    out.note = model.window.lockNote;
    // Without a lock note, noteVisible and hiddenEnabled keep their defaults; with one, the note
    // shows only for a locked preset, and hiddenEnabled is its inverse.
    if (!out.note.isEmpty()) {
        const EffectPresetDescription *p = tables.effectPreset(tables.CurrentEffPreset);
        out.noteVisible = p && p->locked;
        out.hiddenEnabled = !out.noteVisible;
    }
    return out;
}

} // namespace console
