#pragma once
// What the browser's side of the web backends offers (src/platform/web/library.js).

extern "C" {
// The settings folder on IndexedDB (see WebStorage).
void sp_storage_open(const char* folder);
int sp_storage_ready();
void sp_storage_sync();
// A web address in a new tab.
void sp_open_tab(const char* url);
// The page is told that the game cannot run, and why, or that it drew its first frame.
void sp_page_failed(const char* reason);
void sp_page_first_frame();
}
