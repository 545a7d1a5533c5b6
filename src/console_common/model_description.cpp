/*
 * Finds the parameter a control edits by searching the model's tables in a fixed order: music,
 * microphone, each effect kind's positions, then the volume faders. The first match wins, so a
 * control listed in two tables resolves to the earlier one.
 */
#include "console_common/model_description.h"

namespace console {

namespace {

const ParamSpec *findIn(const std::vector<ParamSpec> &params, const ControlRef &control)
{
    for (const ParamSpec &p : params) {
        if (p.control == control)
            return &p;
    }
    return nullptr;
}

} // namespace

const ParamSpec *findParam(const ModelDescription &model, const ControlRef &control)
{
    if (const ParamSpec *p = findIn(model.music.params, control))
        return p;
    if (const ParamSpec *p = findIn(model.mic.params, control))
        return p;
    for (const EffectKindDescription &kind : model.effect.kinds) {
        if (const ParamSpec *p = findIn(kind.positions, control))
            return p;
    }
    // Null when no table lists the control.
    return findIn(model.window.volumeFaders, control);
}

} // namespace console
