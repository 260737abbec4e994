// The settings file "Set.Kastrel" in the program's settings folder: four quoted lines (selection
// maximum, Little Help at start, skip the undo question, last work folder). Never shows a message.
#pragma once

namespace qv {

void ReadSettingsFile();
// Writes a new file of its own beside the file and renames it into place: a failed write keeps the
// old file whole, and nothing standing at either name (a link) is written through.
void WriteSettingsFile();

}  // namespace qv
