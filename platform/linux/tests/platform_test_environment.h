#pragma once
// Environment variables that a test changes and gives back as they were.

#include <QByteArray>

#include <utility>
#include <vector>

namespace Poker::platform::platformtest {

class CScopedEnvironment
{
public:
    CScopedEnvironment() = default;
    CScopedEnvironment(const CScopedEnvironment&) = delete;
    CScopedEnvironment& operator=(const CScopedEnvironment&) = delete;
    ~CScopedEnvironment()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second.first) {
                qputenv(it->first.constData(), it->second.second);
            } else {
                qunsetenv(it->first.constData());
            }
        }
    }

    void set(const char* name, const QByteArray& value)
    {
        save(name);
        qputenv(name, value);
    }
    void unset(const char* name)
    {
        save(name);
        qunsetenv(name);
    }

private:
    void save(const char* name)
    {
        m_saved.emplace_back(QByteArray(name),
                             std::make_pair(qEnvironmentVariableIsSet(name), qgetenv(name)));
    }

    std::vector<std::pair<QByteArray, std::pair<bool, QByteArray>>> m_saved;
};

} // namespace Poker::platform::platformtest
