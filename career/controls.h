// Controls of the career windows, spelled out in one call each.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "state/screen_model.h"

namespace kontio::career {

inline Control control(std::string name, ControlKind kind, std::string text = {},
                       bool visible = true, std::string panel = {},
                       std::function<void()> onClick = {}) {
    Control c;
    c.name = std::move(name);
    c.kind = kind;
    c.text = std::move(text);
    c.visible = visible;
    c.panel = std::move(panel);
    c.onClick = std::move(onClick);
    return c;
}

}  // namespace kontio::career
