#include "platform/content/QuickJsonReader.h"

#include <charconv>
#include <cstring>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace sp {
namespace {

using nlohmann::json;

// One pass over the text; every read returns false where the general parser must take over.
class Reader {
 public:
  Reader(std::string_view text, int deepest)
      : at_(text.data()), end_(text.data() + text.size()), deepest_(deepest) {}

  bool Document(json& out) {
    if (!Skip() || at_ == end_ || !Value(out) || !Skip()) return false;
    return at_ == end_;
  }

 private:
  // Whitespace and // or /* */ comments.
  bool Skip() {
    for (;;) {
      while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
      if (at_ == end_ || *at_ != '/') return true;
      if (end_ - at_ < 2) return false;
      // A NUL byte ends a // comment for the general parser, which reads on after it, and is an
      // error in a /* */ one: a comment with one is left to it.
      if (at_[1] == '/') {
        at_ += 2;
        while (at_ != end_ && *at_ != '\n' && *at_ != '\r' && *at_ != '\0') ++at_;
        if (at_ != end_ && *at_ == '\0') return false;
      } else if (at_[1] == '*') {
        const std::string_view rest(at_ + 2, static_cast<std::size_t>(end_ - at_ - 2));
        const std::size_t close = rest.find("*/");
        if (close == std::string_view::npos || rest.substr(0, close).find('\0') != rest.npos)
          return false;
        at_ = rest.data() + close + 2;
      } else {
        return false;
      }
    }
  }

  // One value; the caller has skipped what stands before it and made sure one char is left.
  bool Value(json& out) {
    switch (*at_) {
      case '{':
        return Object(out);
      case '[':
        return Array(out);
      case '"': {
        std::string text;
        if (!String(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        return Word("true", out, json(true));
      case 'f':
        return Word("false", out, json(false));
      case 'n':
        return Word("null", out, json(nullptr));
      default:
        return Number(out);
    }
  }

  bool Word(std::string_view word, json& out, json value) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() ||
        std::memcmp(at_, word.data(), word.size()) != 0)
      return false;
    at_ += word.size();
    out = std::move(value);
    return true;
  }

  // After a member or an element: at `close`, sets `closed`; at a comma, steps over it and the
  // space after it to the next item. False on anything else, or at the end of the text.
  bool AfterItem(char close, bool& closed) {
    if (!Skip() || at_ == end_) return false;
    if (*at_ == close) {
      closed = true;
      return true;
    }
    if (*at_ != ',') return false;
    ++at_;
    return Skip() && at_ != end_;
  }

  bool Object(json& out) {
    if (++depth_ > deepest_) return false;
    ++at_;
    out = json(json::value_t::object);
    auto& members = out.get_ref<json::object_t&>();
    if (!Skip() || at_ == end_) return false;
    if (*at_ != '}') {
      for (;;) {
        std::string key;
        if (*at_ != '"' || !String(key) || !Skip() || at_ == end_ || *at_ != ':') return false;
        ++at_;
        json value;
        if (!Skip() || at_ == end_ || !Value(value)) return false;
        // A repeated key is left to the general parser, which decides which one counts.
        if (!members.emplace(std::move(key), std::move(value)).second) return false;
        bool closed = false;
        if (!AfterItem('}', closed)) return false;
        if (closed) break;
      }
    }
    ++at_;
    --depth_;
    return true;
  }

  // The elements gather on one stack shared by every list, so that each list is allocated once,
  // at its final size.
  bool Array(json& out) {
    if (++depth_ > deepest_) return false;
    ++at_;
    const std::size_t first = pending_.size();
    if (!Skip() || at_ == end_) return false;
    if (*at_ != ']') {
      for (;;) {
        json value;
        if (!Value(value)) return false;
        pending_.push_back(std::move(value));
        bool closed = false;
        if (!AfterItem(']', closed)) return false;
        if (closed) break;
      }
    }
    ++at_;
    const auto begin = pending_.begin() + static_cast<std::ptrdiff_t>(first);
    out = json::array_t(std::make_move_iterator(begin), std::make_move_iterator(pending_.end()));
    pending_.erase(begin, pending_.end());
    --depth_;
    return true;
  }

  bool String(std::string& out) {
    ++at_;
    for (;;) {
      const char* run = at_;
      while (at_ != end_ && *at_ != '"' && *at_ != '\\' &&
             static_cast<unsigned char>(*at_) >= 0x20 && static_cast<unsigned char>(*at_) < 0x80)
        ++at_;
      out.append(run, at_);
      if (at_ == end_) return false;
      if (*at_ == '"') {
        ++at_;
        return true;
      }
      // Control characters are not valid in a string, and other than ASCII text (or \u) has to be
      // checked as UTF-8 and converted: both are the general parser's.
      if (*at_ != '\\' || end_ - at_ < 2) return false;
      static constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
      const std::size_t escape = kFrom.find(at_[1]);
      if (escape == std::string_view::npos) return false;
      out.push_back(kTo[escape]);
      at_ += 2;
    }
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  // A number as the grammar writes it: an integer stays an integer (signed when negative) unless
  // it does not fit 64 bits; a fraction or exponent makes it a double.
  bool Number(json& out) {
    const char* start = at_;
    const bool negative = *at_ == '-';
    if (negative) ++at_;
    if (at_ == end_ || !IsDigit(*at_)) return false;
    if (*at_ == '0')
      ++at_;
    else
      while (at_ != end_ && IsDigit(*at_)) ++at_;
    bool whole = true;
    if (at_ != end_ && *at_ == '.') {
      whole = false;
      ++at_;
      if (at_ == end_ || !IsDigit(*at_)) return false;
      while (at_ != end_ && IsDigit(*at_)) ++at_;
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
      whole = false;
      ++at_;
      if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
      if (at_ == end_ || !IsDigit(*at_)) return false;
      while (at_ != end_ && IsDigit(*at_)) ++at_;
    }
    if (whole) {
      if (negative) {
        json::number_integer_t n = 0;
        const auto [end, error] = std::from_chars(start, at_, n);
        if (error == std::errc() && end == at_) {
          out = n;
          return true;
        }
      } else {
        json::number_unsigned_t n = 0;
        const auto [end, error] = std::from_chars(start, at_, n);
        if (error == std::errc() && end == at_) {
          out = n;
          return true;
        }
      }
    }
    // A fraction, or an integer too large for 64 bits. Out of range (too large for a double, or
    // so small it would round to zero) is the general parser's to judge.
    json::number_float_t x = 0;
    const auto [end, error] = std::from_chars(start, at_, x);
    if (error != std::errc() || end != at_) return false;
    out = x;
    return true;
  }

  const char* at_;
  const char* end_;
  const int deepest_;
  int depth_ = 0;
  std::vector<json> pending_;
};

}  // namespace

std::optional<json> QuickJsonReader::Parse(std::string_view text, int deepest) {
  json root;
  if (!Reader(text, deepest).Document(root)) return std::nullopt;
  return root;
}

}  // namespace sp
