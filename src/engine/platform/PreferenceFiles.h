#pragma once
// The file operations that saving preferences is made of, behind an interface so that a test can make
// any one of them fail.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hf {

/// Plain file calls; each returns false (or nothing) on failure and leaves the reason in `LastError()`.
class IPreferenceFiles {
public:
    using Path = std::filesystem::path;
    virtual ~IPreferenceFiles() = default;

    virtual bool Exists(const Path& path) = 0;
    /// The whole file; nothing when it is missing or cannot be read.
    virtual std::optional<std::string> Read(const Path& path) = 0;
    /// Creates or empties `path` for writing; returns a handle, or -1.
    virtual int Create(const Path& path) = 0;
    /// Writes all of `data`.
    virtual bool Write(int handle, std::string_view data) = 0;
    /// Forces the written data to the disk.
    virtual bool Sync(int handle) = 0;
    virtual bool Close(int handle) = 0;
    /// Replaces `to` by `from` in one step.
    virtual bool Rename(const Path& from, const Path& to) = 0;
    /// Makes `to` a second name of `from`'s contents (a copy where links are not possible).
    virtual bool Link(const Path& from, const Path& to) = 0;
    virtual bool Remove(const Path& path) = 0;
    /// Forces the folder's entries (the renames) to the disk.
    virtual bool SyncFolder(const Path& folder) = 0;
    virtual std::string LastError() const = 0;
};

/// The real file system.
class PosixPreferenceFiles : public IPreferenceFiles {
public:
    bool Exists(const Path& path) override;
    std::optional<std::string> Read(const Path& path) override;
    int Create(const Path& path) override;
    bool Write(int handle, std::string_view data) override;
    bool Sync(int handle) override;
    bool Close(int handle) override;
    bool Rename(const Path& from, const Path& to) override;
    bool Link(const Path& from, const Path& to) override;
    bool Remove(const Path& path) override;
    bool SyncFolder(const Path& folder) override;
    std::string LastError() const override { return _lastError; }

private:
    bool Fail();
    std::string _lastError;
};

}  // namespace hf
