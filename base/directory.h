#pragma once
// Small file-system helpers: a folder's entry names, folder tests and creation, removal of a
// file, the temporary folder and path splitting. None of them raises: failures show as an
// end iterator or a false result (for removeFile, a true one). Any thread; an iterator and
// its copies are used by one thread.

#include "base/string_utf8.h"

#include <memory>

namespace orv::base::system {

// The entry names of one folder in the order the system gives them, "." and ".." included.
// An iterator is at the end when its entry name is empty: compare with end(). Copies share
// the open folder; the last of them closes it.
class CDirIterator
{
public:
    // Opens `folder` ("." when empty) and reads its first entry. A folder that cannot be
    // opened, or that yields no entry, gives an iterator equal to end().
    explicit CDirIterator(const CStringUtf8& folder);
    CDirIterator(const CDirIterator&) = default;
    CDirIterator& operator=(const CDirIterator&) = default;
    ~CDirIterator();

    static CDirIterator end();

    // The next entry, or the end. Only for an iterator that is not at the end.
    CDirIterator& operator++();

    const CStringUtf8& name() const noexcept { return m_name; }
    const CStringUtf8& operator*() const noexcept { return m_name; }
    const CStringUtf8* operator->() const noexcept { return &m_name; }

    // Iterators compare by their entry names.
    friend bool operator==(const CDirIterator& a, const CDirIterator& b) noexcept
    {
        return a.m_name == b.m_name;
    }
    friend bool operator!=(const CDirIterator& a, const CDirIterator& b) noexcept
    {
        return !(a == b);
    }

private:
    struct Handle;

    CDirIterator() = default;
    void readNext();

    CStringUtf8 m_name;
    std::shared_ptr<Handle> m_handle;
};

// True for an empty path, else when the path names an existing folder.
bool isDirectory(const CStringUtf8& path);
// True when `folder` followed directly by `name` (no separator is inserted) is a folder.
bool isDirectory(const CStringUtf8& folder, const CStringUtf8& name);

// Creates every missing folder of `path` (mode 0777 less the umask). True when the path then
// names a folder; false when a part cannot be created or exists as something else.
bool createPath(const CStringUtf8& path);

// Removes `name` inside `folder` (the name alone when the folder text is empty), as
// remove(3) does. NOTE the sense of the result, which follows remove(3)'s non-zero: true
// when the removal FAILED, false when the file was removed.
bool removeFile(const CStringUtf8& folder, const CStringUtf8& name);

// The TMPDIR environment variable, or "/var/tmp" when it is unset or empty.
CStringUtf8 getTempDir();
// "/"
CStringUtf8 getPathSeparator();
// getTempDir() + "/" + name (the separator is added even after a trailing "/").
CStringUtf8 getTempFilePath(const CStringUtf8& name);

// Splits a path into its folder (the result) and file name:
//  - without "/" and "\\": a path beginning with "~" or "." is all folder; any other path
//    is all file name (and the folder is empty);
//  - when the part after the last separator holds a ".", it is the file name and the part
//    before the separator the folder;
//  - otherwise the whole path is the folder and `fileName` is left as it was.
CStringUtf8 splitPath(const CStringUtf8& path, CStringUtf8& fileName);

// A path beginning with "." becomes the current folder + "/" + the path (the "." kept);
// any other path, or any path when the current folder cannot be read, is returned as is.
CStringUtf8 absolutePath(const CStringUtf8& path);

} // namespace orv::base::system
