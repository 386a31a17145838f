#pragma once

#include <QString>

#include <optional>

namespace veltrana {

// The folder that holds this user's instance lock and socket. The session's
// runtime folder ($XDG_RUNTIME_DIR) is used only when it is ours: a folder
// owned by this user that nobody else may enter (mode 0700). Otherwise a
// private folder of ours in the temporary folder is used, made 0700 when
// missing; when even that cannot be had (another user owns it, it is a link
// or a file, or it cannot be made), there is none, and the problem says why.
struct RuntimeFolder {
    std::optional<QString> path;
    // With no path: the folder tried last and what is wrong with it.
    QString problem;

    // From the environment and the temporary folder.
    static RuntimeFolder choose();
    // From the value of $XDG_RUNTIME_DIR (may be empty) and the folder in
    // which the private folder of ours is made when that one is not usable.
    static RuntimeFolder choose(const QString& sessionFolder, const QString& fallbackParent);

    // Whether `path` is a folder (links followed) owned by this user with
    // mode 0700.
    static bool isPrivateFolder(const QString& path);

    // The name of the private folder of ours in the temporary folder.
    static QString fallbackName();
};

}  // namespace veltrana
