#include "skins/guiskintexts.h"

#include "config/converters/application_texts.h"
#include "controls/core/iform.h"
#include "controls/core/istatic.h"
#include "controls/core/iwindow.h"
#include "controls/widgets/sclwidgetgrid.h"

namespace Poker::gui {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

CSkinStrings::CSkinStrings() = default;

CSkinStrings::~CSkinStrings() = default;

bool CSkinStrings::contains(const CStringUtf8& key) const
{
    CMutexLocker lock(m_mutex);
    return m_bundle.hasString(key, m_qualifier);
}

CStringUtf8 CSkinStrings::text(const CStringUtf8& key) const
{
    CMutexLocker lock(m_mutex);
    return m_bundle.getString(key, m_qualifier);
}

bool CSkinStrings::find(const CStringUtf8& key, CStringUtf8& text) const
{
    CMutexLocker lock(m_mutex);
    return m_bundle.findString(key, m_qualifier, text);
}

CStringUtf8 CSkinStrings::qualifier() const
{
    CMutexLocker lock(m_mutex);
    return m_qualifier;
}

void CSkinStrings::setQualifier(const CStringUtf8& qualifier)
{
    CMutexLocker lock(m_mutex);
    m_qualifier = qualifier;
}

void CSkinStrings::loadFromFile(const CStringUtf8& path)
{
    CMutexLocker lock(m_mutex);
    m_bundle.loadFromFile(path);
}

void CSkinStrings::loadFromKeyTexts(const std::vector<CStringBundle::TKeyText>& entries)
{
    CMutexLocker lock(m_mutex);
    m_bundle.loadFromKeyTexts(entries);
}

void CSkinStrings::clear()
{
    CMutexLocker lock(m_mutex);
    m_bundle.clear();
}

CSkinLSBase::~CSkinLSBase() = default;

bool CSkinLSBase::findText(const CStringUtf8& key, CStringUtf8& text)
{
    return GetSkinStrings().find(key, text) || Poker::findApplicationText(key, text);
}

CStringUtf8 CSkinLSBase::GetText(const CStringUtf8& key)
{
    CStringUtf8 text;
    if (findText(key, text)) {
        return text;
    }
    return key;
}

CStringUtf8 CSkinLSBase::GetFormat(const CStringUtf8& key)
{
    return GetText(key);
}

bool CSkinLSBase::HasText(const CStringUtf8& key)
{
    if (GetSkinStrings().contains(key)) {
        return true;
    }
    CStringUtf8 unused;
    return Poker::findApplicationText(key, unused);
}

bool CSkinLSBase::HasFormat(const CStringUtf8& key)
{
    return HasText(key);
}

void CSkinLSBase::LoadColumnTitles(const CStringUtf8& prefix, scl::CGrid& grid)
{
    const std::vector<CStringUtf8> ids = grid.columnIds();
    for (const CStringUtf8& id : ids) {
        CStringUtf8 key = prefix;
        key += id;
        CStringUtf8 title;
        if (findText(key, title)) {
            grid.setColumnTitle(id, title);
        }
    }
}

void CSkinLSBase::LoadStaticText(scl::IStatic* control, const CStringUtf8& key)
{
    auto* window = dynamic_cast<scl::IWindow*>(control);
    CStringUtf8 text;
    if (window != nullptr && findText(key, text)) {
        window->setText(text);
    }
}

void CSkinLSBase::LoadChildText(scl::IForm* form, std::int32_t dlgCtrlId, const CStringUtf8& key)
{
    auto* formWindow = dynamic_cast<scl::IWindow*>(form);
    CStringUtf8 text;
    if (formWindow == nullptr || !findText(key, text)) {
        return;
    }
    scl::IWindow* child = formWindow->childWindowByDlgCtrlID(dlgCtrlId);
    if (child != nullptr && child->isWindow()) {
        child->setText(text);
    }
}

void CSkinLSBase::LoadFormText(scl::IForm* form, const CStringUtf8& key)
{
    auto* formWindow = dynamic_cast<scl::IWindow*>(form);
    CStringUtf8 text;
    if (formWindow != nullptr && findText(key, text)) {
        formWindow->setText(text);
    }
}

} // namespace Poker::gui
