#pragma once
// The DejaVu font at every pixel size the window asks for, and the texts rendered with it, kept
// in atlas pages: large textures that hold many rendered texts side by side on shelves, with a
// white block in the corner for untextured shapes, so the whole UI of a frame draws from one
// texture. A text is kept while it is drawn in every frame and dropped after a frame without it;
// a page that ran full is emptied at the end of the frame (its texts that are still shown are
// rendered again on their next use), so changing texts (counters, the typewriter) do not pile up.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace sp {

class FontCache {
 public:
  // The side of an atlas page in pixels, and the white block in its top-left corner.
  static constexpr int kPageSize = 2048;
  static constexpr int kWhiteBlock = 8;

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
    unsigned texture = 0;  // the atlas page: white glyphs on transparent, coloured where drawn
    int width = 0, height = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // where the text lies on its page
  };
  // The text rendered at a pixel size; texture is 0 for an empty text.
  Rendered Render(const std::string& text, int pixelSize);
  // The first atlas page (made on first use), whose white block untextured shapes use.
  unsigned FirstPage();
  // The texture coordinates of a point inside the white block, the same on every page (the first
  // is twice as tall when it holds the pictures).
  static float WhiteUv() { return 2.0f / kPageSize; }
  // Where a page of the game's pictures lies in the first atlas page: below its texts, put there
  // once per `generation` of the pictures, so that a frame's pictures and texts draw from one
  // texture. Nothing where it does not fit (a device whose textures are too small for it).
  struct Host {
    unsigned texture = 0;
    float top = 0;                // pixels above the pictures
    float width = 0, height = 0;  // of the whole texture
  };
  std::optional<Host> HostPictures(const std::vector<std::uint8_t>& rgba, int width, int height,
                                   int generation);
  // The texts drawn and the atlas pages they are on, for tests.
  std::size_t Texts() const { return texts_.size(); }
  std::size_t Pages() const { return pages_.size(); }
  // Drops the texts not used since the last call and empties pages that ran full (once per
  // frame, after the frame is drawn).
  void EndFrame();

 private:
  // Starts the font renderer and opens the font at `path_`.
  void Open();

  // One atlas texture, filled shelf by shelf from the top.
  struct Page {
    unsigned texture = 0;  // 0: a free slot
    int width = 0, height = 0;
    bool own = false;                        // a text's own page, larger than the usual
    int shelfY = 0, shelfHeight = 0, x = 0;  // the open shelf and where it continues
    bool full = false;                       // a text did not fit since the last EndFrame
  };
  struct Cached {
    Rendered rendered;
    std::size_t page = 0;
    bool used = true;
  };
  // A page of the usual size (the first with room for the pictures below), or of w x h for a
  // text larger than that (which has it alone).
  std::size_t NewPage(int w = kPageSize, int h = kPageSize, bool own = false);
  void ResetPage(std::size_t page);
  // A free rectangle of w x h pixels on some page; false when the text is larger than a page.
  bool Place(int w, int h, std::size_t& page, int& x, int& y);

  std::string path_;
  std::string error_;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::pair<std::string, int>, Cached> texts_;
  std::vector<Page> pages_;
  int hostedGeneration_ = -1;
};

}  // namespace sp
