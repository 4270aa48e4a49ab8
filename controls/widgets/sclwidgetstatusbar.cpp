#include "controls/widgets/sclwidgetstatusbar.h"

#include "base/qt_text.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/sclfont.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStatusBar>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::toQString;

namespace {

QWidget* statusBarParentWidget(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow() || !parent->qObject()->isWidgetType()) {
        return nullptr;
    }
    return static_cast<QWidget*>(parent->qObject());
}

// A palette colour made opaque, as a CSS colour.
CStringUtf8 opaquePaletteColor(QPalette::ColorRole role)
{
    QColor colour = QApplication::palette().color(QPalette::Current, role);
    colour.setAlpha(255);
    const std::uint32_t packed = static_cast<std::uint32_t>(colour.red()) |
                                 (static_cast<std::uint32_t>(colour.green()) << 8U) |
                                 (static_cast<std::uint32_t>(colour.blue()) << 16U) |
                                 (0xFFU << 24U);
    return cssColor(packed, true);
}

} // namespace

CStatusBarPane::~CStatusBarPane()
{
    deleteLabels();
}

CStringUtf8 CStatusBarPane::labelText() const
{
    CStringUtf8 shown = text;
    shown += " ";
    shown += value;
    return shown;
}

void CStatusBarPane::deleteLabels()
{
    delete iconLabel.data();
    delete textLabel.data();
    iconLabel.clear();
    textLabel.clear();
}

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar()
{
    clearImages();
    clearPanes();
    destroyWindow();
}

QStatusBar* CStatusBar::statusBar() const
{
    return isWindow() ? qobject_cast<QStatusBar*>(qObject()) : nullptr;
}

void CStatusBar::create(IWindow* parent, const CPosition& pos, const CFontDesc& font, int flags,
                        int id)
{
    CSavedParams saved = saveParams(static_cast<std::uint32_t>(flags));
    auto* bar = new QStatusBar(statusBarParentWidget(parent));
    postCreateControlAndRestoreParams(bar, id, saved);
    bar->setSizePolicy(QSizePolicy());
    setFont(font);
    setPosition(pos);
}

void CStatusBar::setImage(const CStringUtf8& name, const CImage& image)
{
    m_images[name] = image;
}

void CStatusBar::clearImages()
{
    for (auto& entry : m_images) {
        entry.second.clear();
    }
}

void CStatusBar::setPanes(const std::vector<CStringUtf8>& ids)
{
    if (ids.empty()) {
        return;
    }
    clearPanes();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto pane = std::make_unique<CStatusBarPane>();
        pane->index = static_cast<int>(i);
        pane->id = ids[i];
        m_panesById[ids[i]] = pane.get();
        m_panes.push_back(std::move(pane));
    }
    rebuildPanes();
}

void CStatusBar::clearPanes()
{
    m_panesById.clear();
    m_panes.clear(); // each pane deletes its labels
}

std::vector<CStringUtf8> CStatusBar::paneIds() const
{
    std::vector<CStringUtf8> ids;
    for (const auto& pane : m_panes) {
        ids.push_back(pane->id);
    }
    return ids;
}

std::vector<CStringUtf8> CStatusBar::paneTexts() const
{
    std::vector<CStringUtf8> texts;
    for (const auto& pane : m_panes) {
        texts.push_back(pane->text);
    }
    return texts;
}

CStatusBarPane* CStatusBar::findPane(const CStringUtf8& id) const
{
    const auto found = m_panesById.find(id);
    return found != m_panesById.end() ? found->second : nullptr;
}

QLabel* CStatusBar::iconLabel(const CStringUtf8& id) const
{
    CStatusBarPane* pane = findPane(id);
    return pane != nullptr ? pane->iconLabel.data() : nullptr;
}

QLabel* CStatusBar::textLabel(const CStringUtf8& id) const
{
    CStatusBarPane* pane = findPane(id);
    return pane != nullptr ? pane->textLabel.data() : nullptr;
}

void CStatusBar::setPaneText(const CStringUtf8& id, const CStringUtf8& text)
{
    if (CStatusBarPane* pane = findPane(id)) {
        pane->text = text;
        if (!pane->textLabel.isNull()) {
            pane->textLabel->setText(toQString(pane->labelText()));
        }
    }
}

void CStatusBar::setPaneValue(const CStringUtf8& id, const CStringUtf8& value)
{
    if (CStatusBarPane* pane = findPane(id)) {
        pane->value = value;
        if (!pane->textLabel.isNull()) {
            pane->textLabel->setText(toQString(pane->labelText()));
        }
    }
}

void CStatusBar::setPaneImage(const CStringUtf8& id, const CStringUtf8& imageName)
{
    CStatusBarPane* pane = findPane(id);
    const auto image = m_images.find(imageName);
    if (pane == nullptr || image == m_images.end()) {
        return;
    }
    pane->imageName = imageName;
    if (pane->iconLabel.isNull()) {
        return;
    }
    if (imageName.isEmpty() || image->second.isNull()) {
        pane->iconLabel->setPixmap(QPixmap());
    } else {
        pane->iconLabel->setPixmap(image->second.pixmap());
    }
}

void CStatusBar::setPaneVisible(const CStringUtf8& id, bool visible)
{
    CStatusBarPane* pane = findPane(id);
    if (pane != nullptr && pane->visible != visible) {
        pane->visible = visible;
        rebuildPanes();
    }
}

void CStatusBar::setSizeGripEnabled(bool enabled)
{
    if (QStatusBar* bar = statusBar()) {
        bar->setSizeGripEnabled(enabled);
    }
}

void CStatusBar::rebuildPanes()
{
    QStatusBar* bar = statusBar();
    // Labels of visible panes sit in pane order, two per pane.
    int place = 0;
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        CStatusBarPane& pane = *m_panes[i];
        if (!pane.visible) {
            pane.deleteLabels();
            continue;
        }
        if (bar == nullptr) {
            continue;
        }
        if (pane.iconLabel.isNull() || pane.textLabel.isNull()) {
            pane.deleteLabels();
            pane.iconLabel = new QLabel;
            pane.textLabel = new QLabel;
            pane.textLabel->setFont(font().qFont());
            bar->insertWidget(place, pane.iconLabel, 0);
            bar->insertWidget(place + 1, pane.textLabel, 1);
        }
        place += 2;
        CStringUtf8 style("color: ");
        style += cssColor(font().color(), true);
        style += "; background-color: transparent;";
        pane.iconLabel->setStyleSheet(toQString(style));
        bool laterVisible = false;
        for (std::size_t j = i + 1; j < m_panes.size(); ++j) {
            laterVisible = laterVisible || m_panes[j]->visible;
        }
        if (laterVisible) {
            style += " border-right: 1px solid ";
            style += opaquePaletteColor(QPalette::Dark);
            style += ";";
        }
        pane.textLabel->setStyleSheet(toQString(style));
        const CImage& image = m_images[pane.imageName];
        if (!image.isNull()) {
            pane.iconLabel->setPixmap(image.pixmap());
        }
        pane.textLabel->setText(toQString(pane.labelText()));
    }
}

void CStatusBar::setFont(const CFontDesc& font)
{
    CWidgetControl::setFont(font);
    for (const auto& pane : m_panes) {
        if (!pane->textLabel.isNull()) {
            pane->textLabel->setFont(this->font().qFont());
        }
    }
    rebuildPanes();
}

CStringUtf8 CStatusBar::textStyleSheet() const
{
    CStringUtf8 sheet = CWidgetControl::textStyleSheet();
    if (m_topGradientColor != 0 || m_bottomGradientColor != 0) {
        sheet += " background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 ";
        sheet += cssColor(m_topGradientColor, true);
        sheet += ", stop:1 ";
        sheet += cssColor(m_bottomGradientColor, true);
        sheet += ");";
    } else {
        sheet += " background-color: ";
        sheet += opaquePaletteColor(QPalette::Button);
        sheet += ";";
    }
    sheet += " } QStatusBar::item { border: none; }";
    return sheet;
}

CSavedParams CStatusBar::saveParams(std::uint32_t newStyleFlags)
{
    QStatusBar* bar = statusBar();
    const bool grip = bar != nullptr ? bar->isSizeGripEnabled() : true;
    CSavedParams saved = CWidgetControl::saveParams(newStyleFlags);
    if (!saved.empty()) {
        saved.emplace_front(grip);
    }
    return saved;
}

void CStatusBar::postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                                   CSavedParams& savedParams)
{
    bool grip = true;
    if (!savedParams.empty()) {
        grip = takeFrontSavedParam<bool>(savedParams);
    }
    CWidgetControl::postCreateControlAndRestoreParams(object, id, savedParams);
    QStatusBar* bar = statusBar();
    if (bar != nullptr && bar->isSizeGripEnabled() != grip) {
        bar->setSizeGripEnabled(grip);
    }
    rebuildPanes();
}

} // namespace Poker::scl
