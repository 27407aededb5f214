#pragma once
// What became of a web address handed to the phone: on its way to the browser, refused (not an
// http or https address, or one with spaces or control characters), or no browser to take it.

namespace sp {

enum class UrlOpening { Opened, Refused, NoBrowser };

}  // namespace sp
