#pragma once
// The save-version check: a build whose data-layout version differs from the
// stored one wipes every save file and every stored setting on first launch.

namespace cw::qel::game {

class MainUserDataSaver {
 public:
  static void CreateDirectoryIfNotExists();
  // Deletes the data folder with everything in it, creates it again empty and
  // deletes every stored-settings key.
  static void DeleteSaveFiles();
  // Stores the version record with the current save version.
  static void SaveMainFile();
  // Runs the check; returns true when the data was wiped.
  static bool DeleteSaveFilesIfOldVersion();
};

}  // namespace cw::qel::game
