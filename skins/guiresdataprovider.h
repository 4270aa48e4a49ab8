#pragma once
// Reading the files of one skin folder.
//
// A resource data provider is rooted at a skin's folder and answers, for a name relative to
// it, whether the file is there, its size, its bytes and, for pictures, the decoded image or its
// pixel size. The language-aware provider first tries the name's language variant
// (btn-close.ru.png under the language "ru") and falls back to the plain name.
//
// Skins come from downloads: every name is resolved against the root and refused (answered as
// a missing file, with a log line) when the resolved path leaves the root, through "..", a
// symbolic link or otherwise.
//
// The static helpers join paths and cache existence answers process-wide. Caching is off until
// EnableCache(true); switch-ons are counted, and the stored answers are dropped whenever caching
// starts or stops.
//
// GUI thread only: neither the providers nor the caches are locked. The language tag is the
// application language, read (under its lock) at every call.

#include "base/string_utf8.h"

#include <cstdint>

namespace Poker::scl {
class CImage;
struct CSize;
} // namespace Poker::scl

namespace Poker::gui {

// The name with the language tag inserted before its last "." (anywhere in the text, folders
// included) or appended after a "." when there is none; unchanged for an empty tag.
orv::base::CStringUtf8 nlsFileName(const orv::base::CStringUtf8& name,
                                   const orv::base::CStringUtf8& tag);

class IResDataProvider
{
public:
    virtual ~IResDataProvider();

    virtual void SetRoot(const orv::base::CStringUtf8& path) = 0;
    virtual const orv::base::CStringUtf8& GetRoot() const = 0;
    // The root joined with the name (CombinePath); not checked against the root.
    virtual orv::base::CStringUtf8 GetFullPath(const orv::base::CStringUtf8& name) const = 0;
    // Bytes of the file, or -1 when it is missing, empty, larger than 2 GiB or outside the root.
    virtual std::int32_t GetFileSize(const orv::base::CStringUtf8& name) const = 0;
    // Reads the whole file into `buffer` of `capacity` bytes. True only when the file fits and
    // every byte of it was read.
    virtual bool ReadFile(const orv::base::CStringUtf8& name, char* buffer,
                          std::int32_t capacity) const = 0;
    // Loads the picture into `image`; false (image untouched) when it is missing or outside.
    virtual bool LoadImage(const orv::base::CStringUtf8& name, scl::CImage& image) const = 0;
    // The picture's pixel size; false when missing, outside or not a picture.
    virtual bool GetImageSize(const orv::base::CStringUtf8& name, scl::CSize& size) const = 0;
};

class CResFSDataProvider : public IResDataProvider
{
public:
    CResFSDataProvider() = default;

    void SetRoot(const orv::base::CStringUtf8& path) override;
    const orv::base::CStringUtf8& GetRoot() const override { return m_root; }
    orv::base::CStringUtf8 GetFullPath(const orv::base::CStringUtf8& name) const override;
    std::int32_t GetFileSize(const orv::base::CStringUtf8& name) const override;
    bool ReadFile(const orv::base::CStringUtf8& name, char* buffer,
                  std::int32_t capacity) const override;
    bool LoadImage(const orv::base::CStringUtf8& name, scl::CImage& image) const override;
    bool GetImageSize(const orv::base::CStringUtf8& name, scl::CSize& size) const override;

    // The full path of the name when it stays under the root (after resolving "." and "..",
    // and symbolic links of an existing file); false, with a log line, when it leaves it.
    bool ResolveInsideRoot(const orv::base::CStringUtf8& name,
                           orv::base::CStringUtf8& fullPath) const;
    // Whether `path` lies under `root` (or is the root) once both are made absolute and
    // clean; symbolic links of existing paths are resolved. Usable for any skin-relative path.
    static bool IsPathInside(const orv::base::CStringUtf8& root,
                             const orv::base::CStringUtf8& path);

    // The folder and the name joined with exactly one "/" unless the folder is empty, already
    // ends with it or the name starts with it.
    static orv::base::CStringUtf8 CombinePath(const orv::base::CStringUtf8& folder,
                                              const orv::base::CStringUtf8& name);
    // Whether anything (a folder counts) exists at the path; cached while caching is on.
    static bool FileExists(const orv::base::CStringUtf8& path);
    // Whether a folder exists at the path; cached while caching is on.
    static bool DirExists(const orv::base::CStringUtf8& path);
    static void EnableCache(bool on);
    static bool IsCacheEnabled();
    static void ClearCache();

private:
    orv::base::CStringUtf8 m_root;
};

class CResFSDataProviderWithNLS : public CResFSDataProvider
{
public:
    std::int32_t GetFileSize(const orv::base::CStringUtf8& name) const override;
    bool ReadFile(const orv::base::CStringUtf8& name, char* buffer,
                  std::int32_t capacity) const override;
    bool LoadImage(const orv::base::CStringUtf8& name, scl::CImage& image) const override;
    bool GetImageSize(const orv::base::CStringUtf8& name, scl::CSize& size) const override;

    // The language variant of the name for the current application language.
    orv::base::CStringUtf8 GetNLSName(const orv::base::CStringUtf8& name) const;
};

// Gives the language-tagged form of a skin element name ("caption" -> "caption.de").
class INLSTagProvider
{
public:
    virtual ~INLSTagProvider();
    virtual orv::base::CStringUtf8 GetTaggedName(const orv::base::CStringUtf8& name) const = 0;
};

// Tags with the application language; the name unchanged when none is set.
class CNLSTagProvider : public INLSTagProvider
{
public:
    orv::base::CStringUtf8 GetTaggedName(const orv::base::CStringUtf8& name) const override;
};

} // namespace Poker::gui
