// brisko-screenshots: renders the screenshot set through the real window and
// OpenGL renderer, checks every shot for what a broken frame shows, and lays
// them out on a contact sheet for the README.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "tools/frames/FrameChecks.h"
#include "tools/screenshots/ContactSheet.h"
#include "tools/screenshots/ShotList.h"
#include "tools/screenshots/ShotRenderer.h"

// Renders the chosen shots one after another, each in a forked process that hands back its pixels
// and texts, and checks each before the next starts. The pixels also stay in memory, in shot
// order, for the optional contact sheet. The exit code is 0 when no shot shows a fault, 1 when at
// least one does, and 2 when a picture or the sheet cannot be made.
int main(int argc, char** argv) {
  CLI::App cli{"Renders the runner's screenshot set, checks each shot and makes a contact sheet"};
  std::filesystem::path out = "build/screenshots";
  std::filesystem::path sheetPath;
  bool checkedOnly = false;
  int thumbHeight = 400;
  cli.add_option("--out", out, "Folder for the shots (default build/screenshots)");
  cli.add_option("--sheet", sheetPath, "Write the contact sheet of the shots here");
  cli.add_option("--thumb-height", thumbHeight, "Rows of each picture on the sheet (default 400)")
      ->check(CLI::Range(64, 1280));
  cli.add_flag("--checked-only", checkedOnly, "Only the shots CI checks, not every theme");
  bool languages = false;
  cli.add_flag("--languages", languages, "The game-over panel and the wheel in each language instead");
  CLI11_PARSE(cli, argc, argv);
  brisko::SetLogQuiet(true);

  std::filesystem::create_directories(out);
  // With both flags given, the languages win. The spans view static lists, so they stay valid
  // through the loop.
  const auto shots = languages ? brisko::LanguageShots() : checkedOnly ? brisko::CheckedShots() : brisko::SheetShots();
  std::vector<brisko::FramePixels> pictures;
  int faulty = 0;
  for (const brisko::Shot& shot : shots) {
    const auto start = std::chrono::steady_clock::now();
    const brisko::ShotPicture picture = brisko::RenderShot(shot, out / (shot.name + ".png"));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // One shot without a picture ends the whole run: later shots are not rendered and no sheet is
    // written, though earlier PNGs stay in the folder.
    if (!picture.error.empty()) {
      std::fprintf(stderr, "%s: %s\n", shot.name.c_str(), picture.error.c_str());
      return 2;
    }
    const std::vector<std::string> faults = brisko::frame_checks::Faults(
        picture.frame, picture.texts, shot.scene == brisko::SceneIndex::kMainMenu, picture.overTexts);
    std::printf("%-16s seed %-3llu %6.1f s  %4dx%-4d  theme %d  %.1f s to render%s\n", shot.name.c_str(),
                static_cast<unsigned long long>(shot.seed), shot.seconds, shot.width, shot.height, picture.theme,
                seconds, faults.empty() ? "" : "  BROKEN");
    for (const std::string& fault : faults) std::printf("    %s\n", fault.c_str());
    if (!faults.empty()) ++faulty;
    // Faulty pictures are kept too, so the sheet shows them beside the others.
    pictures.push_back(picture.frame);
  }
  if (!sheetPath.empty()) {
    // At the default 400 rows a 720x1280 shot becomes 225 wide and takes 237 with its gap, so ten
    // fit within 2400.
    const brisko::FramePixels sheet = brisko::ComposeContactSheet(pictures, thumbHeight, 2400);
    // A bare file name has no parent folder to create.
    if (sheetPath.has_parent_path()) std::filesystem::create_directories(sheetPath.parent_path());
    std::string error;
    if (!brisko::WritePng(sheetPath, sheet.width, sheet.height, sheet.rgba.data(), &error)) {
      std::fprintf(stderr, "contact sheet: %s\n", error.c_str());
      return 2;
    }
    std::printf("contact sheet: %s (%dx%d)\n", sheetPath.c_str(), sheet.width, sheet.height);
  }
  return faulty == 0 ? 0 : 1;
}
