#include "platform/web/WebStorage.h"

#include "platform/web/WebPage.h"

namespace sp {

void WebStorage::Open() {
  sp_storage_open(kFolder);
}

bool WebStorage::Ready() const {
  return sp_storage_ready() != 0;
}

void WebStorage::RequestSync() {
  sp_storage_sync();
}

}  // namespace sp
