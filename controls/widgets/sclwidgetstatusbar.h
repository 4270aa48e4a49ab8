#pragma once
// The status bar of widget forms: a row of named panes, each an icon label followed by a text
// label showing the pane's fixed text, one space and its run-time value (the main lobby window
// shows its connection states this way). The background is a vertical gradient from the skin or
// the palette's button colour; every visible pane but the last ends with a thin separator.
//
// A pane owns its labels: clearing or replacing the panes deletes them, and a pane shown again
// after being hidden returns to its place among the visible panes.
//
// Threads: GUI thread only.

#include "controls/core/sclimage.h"
#include "controls/widgets/sclwidgetcontrol.h"

#include <QPointer>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class QStatusBar;

namespace Poker::scl {

struct CStatusBarPane
{
    CStatusBarPane() = default;
    CStatusBarPane(const CStatusBarPane&) = delete;
    CStatusBarPane& operator=(const CStatusBarPane&) = delete;
    ~CStatusBarPane();

    // Fixed text, one space, value (the space also when the value is empty).
    orv::base::CStringUtf8 labelText() const;
    void deleteLabels();

    int index = 0;
    orv::base::CStringUtf8 imageName;
    orv::base::CStringUtf8 id;
    orv::base::CStringUtf8 text;
    orv::base::CStringUtf8 value;
    bool visible = true;
    // Made by the first rebuild that finds the pane visible; the status bar is their Qt parent,
    // so they are guarded against a status bar destroyed before the pane.
    QPointer<QLabel> iconLabel;
    QPointer<QLabel> textLabel;
};

class CStatusBar : public CWidgetControl
{
public:
    CStatusBar();
    ~CStatusBar() override;

    void create(IWindow* parent, const CPosition& pos, const CFontDesc& font, int flags, int id);

    void setImage(const orv::base::CStringUtf8& name, const CImage& image);
    // Empties every image; the names stay.
    void clearImages();
    // Nothing for an empty list; otherwise replaces every pane (and its labels).
    void setPanes(const std::vector<orv::base::CStringUtf8>& ids);
    void clearPanes();
    std::vector<orv::base::CStringUtf8> paneIds() const;
    std::vector<orv::base::CStringUtf8> paneTexts() const;
    void setPaneText(const orv::base::CStringUtf8& id, const orv::base::CStringUtf8& text);
    void setPaneValue(const orv::base::CStringUtf8& id, const orv::base::CStringUtf8& value);
    // Only a name the image table has; an empty name removes the icon.
    void setPaneImage(const orv::base::CStringUtf8& id, const orv::base::CStringUtf8& imageName);
    void setPaneVisible(const orv::base::CStringUtf8& id, bool visible);
    void setSizeGripEnabled(bool enabled);
    void setTopGradientColor(std::uint32_t color) { m_topGradientColor = color; }
    void setBottomGradientColor(std::uint32_t color) { m_bottomGradientColor = color; }

    QStatusBar* statusBar() const;
    // The pane's labels, null while not built.
    QLabel* iconLabel(const orv::base::CStringUtf8& id) const;
    QLabel* textLabel(const orv::base::CStringUtf8& id) const;

    CSavedParams saveParams(std::uint32_t newStyleFlags) override;
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override;
    void setFont(const CFontDesc& font) override;
    orv::base::CStringUtf8 textStyleSheet() const override;

private:
    void rebuildPanes();
    CStatusBarPane* findPane(const orv::base::CStringUtf8& id) const;

    std::map<orv::base::CStringUtf8, CImage> m_images;
    std::vector<std::unique_ptr<CStatusBarPane>> m_panes;
    std::map<orv::base::CStringUtf8, CStatusBarPane*> m_panesById;
    std::uint32_t m_topGradientColor = 0;
    std::uint32_t m_bottomGradientColor = 0;
};

} // namespace Poker::scl
