#include "platform/web/WebStorage.h"

#include <emscripten.h>

namespace sp {
namespace {

// The state lives on the JavaScript side, in Module.spStorage, since the browser answers there.
// ready: the first read finished; lasting: IndexedDB works; busy/again: a write runs / one more is
// wanted after it; done: writes finished.
EM_JS(void, sp_storage_open, (const char* folder), {
  const path = UTF8ToString(folder);
  const state = {ready : false, lasting : false, busy : false, again : false, done : 0};
  Module.spStorage = state;
  FS.mkdir(path);
  const refuse = function(reason) {
    state.ready = true;
    state.lasting = false;
    console.log("log: Browser storage refused (" + reason + "): progress will not be kept");
    if (Module.spNotice)
      Module.spNotice(
          "This browser does not keep your progress: it will be lost when the page closes.");
  };
  try {
    if (typeof indexedDB == = "undefined") return refuse("no IndexedDB");
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    return refuse(String(e));
  }
  FS.syncfs(
      true, function(error) {
        if (error) {
          FS.unmount(path);
          return refuse(String(error));
        }
        state.ready = true;
        state.lasting = true;
        console.log("log: Browser storage ready: " + path);
      });
});

EM_JS(int, sp_storage_ready, (), { return Module.spStorage && Module.spStorage.ready ? 1 : 0; });
EM_JS(int, sp_storage_lasting, (),
      { return Module.spStorage && Module.spStorage.lasting ? 1 : 0; });
EM_JS(int, sp_storage_done, (), { return Module.spStorage ? Module.spStorage.done : 0; });

EM_JS(void, sp_storage_sync, (), {
  const state = Module.spStorage;
  if (!state || !state.lasting) return;
  if (state.busy) {
    state.again = true;
    return;
  }
  const write = function() {
    state.busy = true;
    state.again = false;
    FS.syncfs(
        false, function(error) {
          state.busy = false;
          if (error) {
            console.log("log: Browser storage could not store the settings: " + error);
          } else {
            state.done++;
            console.log("log: Settings stored in the browser (" + state.done + ")");
          }
          if (state.again) write();
        });
  };
  write();
});

}  // namespace

void WebStorage::Open() {
  sp_storage_open(kFolder);
}

bool WebStorage::Ready() const {
  return sp_storage_ready() != 0;
}

bool WebStorage::Lasting() const {
  return sp_storage_lasting() != 0;
}

void WebStorage::RequestSync() {
  sp_storage_sync();
}

int WebStorage::SyncsDone() const {
  return sp_storage_done();
}

}  // namespace sp
