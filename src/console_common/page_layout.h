#pragma once

#include "console_common/control_ref.h"
#include "console_common/model_description.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace console {

class ConsoleTables;

// What a page routine does to its frame, for the window to apply in this
// order: hide every control of `hidden` (writing `hiddenEnabled` to each when
// set), place and show those of `shown` (twips within the frame), write the
// header box, show and hide the strips and the lock note.
struct PageLayout
{
    std::vector<ControlRef> hidden;
    std::optional<bool> hiddenEnabled;
    std::vector<Placement> shown;
    QString headerBox;
    std::optional<QString> headerText;  // none: the box keeps its text
    QStringList stripsShown;
    QStringList stripsHidden;
    QString note;                       // "" when the model has no lock note
    bool noteVisible = false;
};

// The music frame for a tab (0 equaliser, 1 the other page). Any other tab
// only hides the frame's controls.
PageLayout ShowMusicPage(const ModelDescription &model, int tab);

// The effect frame for the current effect preset's kind. A locked preset
// shows the lock note and disables every effect fader; the faders are not
// touched on a model without locked presets.
PageLayout ShowEffectPage(const ConsoleTables &tables);

} // namespace console
