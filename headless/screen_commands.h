// The headless player's generic window actions: click, type, tick, scroll,
// select, hover, the Enter and Escape keys, and look, by window and control name.
#pragma once

#include "headless/commands.h"
#include "headless/recording_host.h"
#include "state/screen_model.h"

namespace kontio::headless {

void clickCommand(Session& session, const Input& in, Json& out);
void typeCommand(Session& session, const Input& in, Json& out);
void tickCommand(Session& session, const Input& in, Json& out);
void scrollCommand(Session& session, const Input& in, Json& out);
void selectCommand(Session& session, const Input& in, Json& out);
void hoverCommand(Session& session, const Input& in, Json& out);
void enterCommand(Session& session, const Input& in, Json& out);
void escapeCommand(Session& session, const Input& in, Json& out);
void lookCommand(Session& session, const Input& in, Json& out);

// What the player sees of a window: its state and every control's, with the
// pictures the host shows in the player's language.
Json windowJson(const ScreenModel& window, const RecordingHost& host);

}  // namespace kontio::headless
