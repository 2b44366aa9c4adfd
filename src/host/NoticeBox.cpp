#include "host/NoticeBox.h"

#include "engine/core/Log.h"

namespace hexwick {

void showNotice(const std::string& title, const std::string& text) {
    logLine(title + ": " + text);
}

}  // namespace hexwick
