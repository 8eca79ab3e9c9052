#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// A content folder of a test's own under the temporary folder, removed at the end of the test.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "scratch") {
        static std::atomic<int> counter{0};
        m_dir = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_dir);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& dir() const { return m_dir; }
    /// Writes text to a file below the folder, making its folders; returns the file's path.
    std::filesystem::path write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = m_dir / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path m_dir;
};
