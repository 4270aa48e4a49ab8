#pragma once
// Helpers shared by the logging tests: a capturing appender type, a fresh temporary folder
// and XML parsing.

#include "base/logging/appender.h"
#include "base/logging/logging_manager.h"
#include "base/string_utf8.h"
#include "base/xml/xml_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace orv::base::logging::testsupport {

// Every write of every capture appender, with the appender's name, in order.
class CaptureSink
{
public:
    void add(const CStringUtf8& appender, const char* text, std::size_t length)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_writes.emplace_back(std::string(appender.c_str()), std::string(text, length));
    }
    std::vector<std::pair<std::string, std::string>> writes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_writes;
    }
    // The texts written to one appender, in order.
    std::vector<std::string> textsOf(const std::string& appender) const
    {
        std::vector<std::string> texts;
        for (const auto& write : writes()) {
            if (write.first == appender)
                texts.push_back(write.second);
        }
        return texts;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<std::string, std::string>> m_writes;
};

class CaptureAppender : public IAppender
{
public:
    CaptureAppender(const CStringUtf8& name, std::int32_t level, const CStringUtf8& baseFolder,
                    std::shared_ptr<CaptureSink> sink)
        : IAppender(name, level, baseFolder), m_sink(std::move(sink))
    {}
    void write(const char* text, std::size_t length) override { m_sink->add(name(), text, length); }

private:
    std::shared_ptr<CaptureSink> m_sink;
};

class CaptureAppenderFactory : public IAppenderFactory
{
public:
    explicit CaptureAppenderFactory(std::shared_ptr<CaptureSink> sink) : m_sink(std::move(sink)) {}
    std::unique_ptr<IAppender> create(const CStringUtf8& name, std::int32_t level,
                                      const CStringUtf8& baseFolder) const override
    {
        return std::make_unique<CaptureAppender>(name, level, baseFolder, m_sink);
    }

private:
    std::shared_ptr<CaptureSink> m_sink;
};

// A private manager with the "capture" appender type registered.
inline std::unique_ptr<CLoggingManager> makeCaptureManager(const std::shared_ptr<CaptureSink>& sink)
{
    auto manager = std::make_unique<CLoggingManager>();
    manager->registerAppenderFactory("capture", std::make_unique<CaptureAppenderFactory>(sink));
    return manager;
}

// Configures `manager` from an XML text.
inline void configureFromText(CLoggingManager& manager, const char* xmlText)
{
    xml::CXmlDocument document;
    manager.configure(document.parse(xmlText));
}

// A fresh folder, removed with everything in it when the object goes.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vq_logging_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "mkdtemp failed";
        m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    CStringUtf8 text(const std::string& name) const { return CStringUtf8(file(name).c_str()); }

    // The names in the folder, sorted.
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            result.push_back(entry.path().filename().string());
        std::sort(result.begin(), result.end());
        return result;
    }

private:
    std::string m_path;
};

// Makes `folder` the current folder for its lifetime.
class CurrentFolder
{
public:
    explicit CurrentFolder(const std::string& folder) : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path m_previous;
};

inline std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeWholeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string toStd(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.length());
}

} // namespace orv::base::logging::testsupport
