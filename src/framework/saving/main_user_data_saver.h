#pragma once
// The save-version check: a build whose data-layout version differs from the
// stored one wipes every save file and every stored setting on first launch.
//
// Nothing here throws, and no step may leave a state that makes every later
// launch wipe again:
// - a version record that is there but cannot be decoded is not an old
//   version: nothing is wiped, the error is logged and the record is written
//   again (the damaged file stays beside it as ".corrupt");
// - a version record that cannot be read at all wipes nothing either;
// - the wipe clears the stored settings first and the files second, and only
//   then replaces the version record; a step that fails stops the wipe with
//   the old version record in place, so the next launch runs it again.
// The ".corrupt" copies of damaged records are never deleted by a wipe.

namespace cw::qel::game {

class MainUserDataSaver {
 public:
  // True when the data folder is there afterwards (a failure is logged).
  static bool CreateDirectoryIfNotExists();
  // Deletes every stored-settings key, then every file and folder in the data
  // folder except the version record and the ".corrupt" copies. Stops at the
  // first step that fails and returns false (logged).
  static bool DeleteSaveFiles();
  // Stores the version record with the current save version; false (logged)
  // when it cannot be written.
  static bool SaveMainFile();
  // Runs the check; returns true when the data was wiped.
  static bool DeleteSaveFilesIfOldVersion();
};

}  // namespace cw::qel::game
