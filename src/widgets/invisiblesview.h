#pragma once

namespace Widgets {

class TextView;

// Shows or hides labels for the invisible characters and line breaks of
// view. Only what is drawn changes: the text, its layout, the caret and
// the selection stay as they are.
void ShowInvisibles(TextView& view, bool shown);

}  // namespace Widgets
