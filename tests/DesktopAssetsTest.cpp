// The art and sound files of assets/ are what the game shows and plays: a copy of the folder
// with a picture and a sound changed changes the game without rebuilding it, and a broken file
// stops the program with the file's name and what is wrong with it.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/assets/PngFile.h"
#include "platform/content/AssetFolder.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlAudioSink.h"

namespace sp {
namespace {

namespace fs = std::filesystem;

// A copy of assets/ in a folder of its own, removed at the end.
class AssetsCopy {
 public:
  explicit AssetsCopy(const std::string& name)
      : folder_(fs::temp_directory_path() /
                ("strikepoint-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    fs::copy(AssetFolder::Path(), folder_, fs::copy_options::recursive);
  }
  ~AssetsCopy() { fs::remove_all(folder_); }
  std::string Path(const std::string& inside = "") const { return (folder_ / inside).string(); }

 private:
  fs::path folder_;
};

// Runs the program with the assets of `folder`: its exit code and what it printed.
int Screenshot(const std::string& folder, const std::string& png, std::string& printed) {
  const std::string out = png + ".out";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SP_ASSETS_DIR=" + folder + " " +
                              SP_BINARY + " --screenshot " + png + " --frames 3 >" + out + " 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(out);
  std::ostringstream text;
  text << in.rdbuf();
  printed = text.str();
  fs::remove(out);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// How many pixels of the picture are pure magenta.
int Magenta(const std::string& png) {
  PngFile::Pixels p;
  std::string error;
  EXPECT_TRUE(PngFile::Read(png, p, error)) << error;
  int n = 0;
  for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    n += p.rgba[i] > 240 && p.rgba[i + 1] < 15 && p.rgba[i + 2] > 240;
  return n;
}

// A WAV file of that many seconds of silence, 16-bit mono.
void WriteSilence(const std::string& path, int seconds) {
  const int rate = 8000;
  const auto data = static_cast<std::uint32_t>(rate * seconds * 2);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  out << "RIFF";
  put(36 + data, 4);
  out << "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
  out << "data";
  put(data, 4);
  for (std::uint32_t i = 0; i < data; ++i) out.put('\0');
}

}  // namespace

TEST(DesktopAssets, AChangedPictureAndSoundChangeTheGameWithoutARebuild) {
  AssetsCopy copy("assets-swap");
  // Every picture of the atlas painted over in magenta: the splash's background shows it.
  PngFile::Pixels page;
  std::string error;
  ASSERT_TRUE(PngFile::Read(copy.Path("pictures/ui-0.png"), page, error)) << error;
  for (std::size_t i = 0; i < page.rgba.size(); i += 4)
    page.rgba[i] = 255, page.rgba[i + 1] = 0, page.rgba[i + 2] = 255, page.rgba[i + 3] = 255;
  ASSERT_TRUE(
      PngFile::Write(copy.Path("pictures/ui-0.png"), page.width, page.height, page.rgba, error));
  // The button's click made a second long.
  WriteSilence(copy.Path("sounds/ButtonClick.wav"), 1);

  const std::string before = copy.Path("before.png"), after = copy.Path("after.png");
  std::string printed;
  ASSERT_EQ(Screenshot(AssetFolder::Path(), before, printed), 0) << printed;
  ASSERT_EQ(Screenshot(copy.Path(), after, printed), 0) << printed;
  EXPECT_EQ(Magenta(before), 0);
  EXPECT_GT(Magenta(after), 1280 * 720 / 2) << "the changed pictures are not drawn";

  Log log;
  SdlAudioSink original(log), changed(log);
  ASSERT_TRUE(original.Load(AssetFolder::Path(), error)) << error;
  ASSERT_TRUE(changed.Load(copy.Path(), error)) << error;
  EXPECT_LT(original.Seconds("ButtonClick"), 0.5);
  EXPECT_DOUBLE_EQ(changed.Seconds("ButtonClick"), 1.0);
}

TEST(DesktopAssets, ABrokenFileStopsTheLaunchWithItsNameAndWhatIsWrong) {
  struct Case {
    const char* file;  // in assets/
    const char* bytes;
    const char* says;
  };
  const Case cases[] = {
      {"models/Crate.glb", "not a model", "Crate.glb: not a glTF binary model"},
      {"pictures/ui-0.png", "not a picture", "ui-0.png: not a PNG picture"},
      {"pictures/index.json", "{\"pages\": [\"ui-0.png\"], \"pictures\": {\"coin\": {}}}",
       "the picture \"coin\""},
  };
  for (const Case& c : cases) {
    AssetsCopy copy("assets-broken");
    std::ofstream(copy.Path(c.file), std::ios::binary | std::ios::trunc) << c.bytes;
    std::string printed;
    EXPECT_EQ(Screenshot(copy.Path(), copy.Path("shot.png"), printed), 2) << c.file;
    EXPECT_NE(printed.find(c.says), std::string::npos) << printed;
  }
  // A missing file: a basic shape the renderer needs, a prop and a sound the content names.
  struct Missing {
    const char* file;  // in assets/
    const char* says;
  };
  const Missing missing[] = {
      {"models/Cube.glb", "the model Cube"},
      {"models/Crate.glb", "(file).crate: no model is named \"Crate\""},
      {"sounds/ButtonClick.wav", "(file).buttonClick: no sound is named \"ButtonClick\""},
  };
  for (const Missing& c : missing) {
    AssetsCopy copy("assets-missing");
    fs::remove(copy.Path(c.file));
    std::string printed;
    EXPECT_EQ(Screenshot(copy.Path(), copy.Path("shot.png"), printed), 2) << c.file;
    EXPECT_NE(printed.find(c.says), std::string::npos) << printed;
  }
  // A sound file is checked when the game starts, whether or not there is a device to play it.
  AssetsCopy copy("assets-sound");
  std::ofstream(copy.Path("sounds/HitMarker.wav"), std::ios::trunc) << "not a sound";
  Log log;
  SdlAudioSink sink(log);
  std::string error;
  EXPECT_FALSE(sink.Load(copy.Path(), error));
  EXPECT_NE(error.find("HitMarker.wav: not a WAV sound"), std::string::npos) << error;
}

}  // namespace sp
