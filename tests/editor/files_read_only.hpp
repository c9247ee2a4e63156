#pragma once
// A folder the running test cannot write to. Permissions do not hold for
// root, so there the test acts as an unprivileged user while it lasts.

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder))
    {
        namespace fs = std::filesystem;
        const auto read_and_enter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
        // The folders above must let the unprivileged user through.
        const fs::path top = fs::temp_directory_path();
        for (fs::path above = folder_.parent_path(); above != top && above != above.root_path();
             above = above.parent_path())
            if (::geteuid() == 0)
                fs::permissions(above, fs::perms::others_exec, fs::perm_options::add);
        fs::permissions(folder_, read_and_enter);
        if (::geteuid() == 0 && ::seteuid(NOBODY) == 0)
            switched_ = true;
    }
    ~ReadOnlyFolder()
    {
        if (switched_ && ::seteuid(0) != 0)
            std::abort();
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether writing into the folder really fails.
    bool holds() const { return ::faccessat(AT_FDCWD, folder_.c_str(), W_OK, AT_EACCESS) != 0; }

private:
    static constexpr uid_t NOBODY = 65534;
    std::filesystem::path folder_;
    bool switched_ = false;
};
