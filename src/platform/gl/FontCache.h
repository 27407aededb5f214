#pragma once
// The DejaVu font at every pixel size the window asks for, and the OpenGL textures of texts
// rendered with it. A text texture is kept while it is drawn in every frame and dropped after a
// frame without it, so changing texts (counters, the typewriter) do not pile up.
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace sp {

class FontCache {
 public:
  // The game's font as fontconfig finds it (FontFile).
  FontCache();
  explicit FontCache(std::string fontPath);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Whether the font file could be opened (checked at construction); `Error()` says why not.
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

  // The font at a pixel size (at least 6), or nullptr when it cannot be opened.
  TTF_Font* Font(int pixelSize);
  // Width and height of a text at a pixel size.
  std::pair<int, int> Measure(const std::string& text, int pixelSize);

  struct Rendered {
    unsigned texture = 0;  // white glyphs on transparent; coloured where it is drawn
    int width = 0, height = 0;
  };
  // The text rendered at a pixel size; texture is 0 for an empty text.
  Rendered Render(const std::string& text, int pixelSize);
  // Drops the textures not used since the last call (once per frame).
  void EndFrame();

 private:
  // Starts the font renderer and opens the font at `path_`.
  void Open();

  struct Cached {
    Rendered rendered;
    bool used = true;
  };
  std::string path_;
  std::string error_;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::pair<std::string, int>, Cached> texts_;
};

}  // namespace sp
