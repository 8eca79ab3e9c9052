#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace rt {

/// Replaces `file` with `bytes` so that a crash or a power cut leaves either the old file or the
/// new one, never half of either: the bytes go to a temporary file of its own beside it
/// ("<file>.tmp-XXXXXX", made exclusively, so never a link or a file another writer has open),
/// which is synced, given `mode` and renamed over `file`; then the folder is synced. The folder must
/// exist. Returns nullopt, or what failed ("cannot rename <tmp> (No space left on device)"); a
/// failed write removes its temporary file. `beforeRename` runs just before the rename (tests use it
/// to stop the process there).
std::optional<std::string> writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, mode_t mode,
                                               const std::function<void()>& beforeRename = {});

} // namespace rt
