#include "controls/core/iswipeview.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/sclwidgetcontrol.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Poker::scl {
namespace {

using testctl::CTestTopLevel;

// The page operations kept in a list, over a plain widget: enough to run the template's
// re-creation and picture logic without the Qt Quick backend.
class CListSwipeView : public CSwipeViewImpl<CWidgetControl>
{
public:
    ~CListSwipeView() override { releaseWindowOnDestruction(); }

    void create(IWindow* parent, const CPosition& position, const CFontDesc& font, unsigned style,
                int id) override
    {
        setDefaultDrawing(m_images.isEmpty());
        CSavedParams saved = saveParams(style);
        current = pages.empty() ? -1 : 0; // a new view item starts at its first page
        postCreateControlAndRestoreParams(new QWidget(static_cast<QWidget*>(parent->qObject())), id,
                                          saved);
        ISwipeView::create(parent, position, font, style, id);
    }
    void showImage(int column, int row) override
    {
        shownRows.push_back(row);
        ISwipeView::showImage(column, row);
    }
    int count() const override { return static_cast<int>(pages.size()); }
    int currentIndex() const override { return current; }
    IWindow* currentItem() const override { return itemAt(current); }
    std::vector<IWindow*> items() const override { return pages; }
    void addItem(IWindow* page) override { pages.push_back(page); }
    void decrementCurrentIndex() override { current = std::max(current - 1, 0); }
    void incrementCurrentIndex() override { current = std::min(current + 1, count() - 1); }
    void insertItem(int index, IWindow* page) override
    {
        pages.insert(pages.begin() + index, page);
    }
    IWindow* itemAt(int index) const override
    {
        return index >= 0 && index < count() ? pages[static_cast<std::size_t>(index)] : nullptr;
    }
    void takeItemOf(IWindow* window) override
    {
        pages.erase(std::remove(pages.begin(), pages.end(), window), pages.end());
    }
    IWindow* takeItem(int index) override
    {
        IWindow* page = itemAt(index);
        takeItemOf(page);
        return page;
    }
    void setCurrentIndex(int index) override
    {
        current = index;
        ++indexSets;
    }

    // The pages stay across a re-creation (the page windows are the program's).
    std::vector<IWindow*> pages;
    int current = -1;
    int indexSets = 0;
    std::vector<int> shownRows;
};

TEST(SwipeViewFactory, NoBackendBuildsOneYet)
{
    EXPECT_EQ(ISwipeView::createInstance(uiKindQuick), nullptr);
    EXPECT_EQ(ISwipeView::createInstance(3), nullptr);
    EXPECT_EQ(ISwipeView::createInstance(uiKindWidgets), nullptr);
}

TEST(SwipeViewTemplate, RecreationReturnsToThePageShown)
{
    CTestTopLevel top(300, 200);
    CTestTopLevel pageA(10, 10);
    CTestTopLevel pageB(10, 10);
    CListSwipeView view;
    view.create(&top, CPosition(0, 0, 200, 100), CFontDesc(), 0, 1);
    view.addItem(&pageA);
    view.addItem(&pageB);
    view.setCurrentIndex(1);
    view.indexSets = 0;
    view.create(&top, CPosition(0, 0, 200, 100), CFontDesc(), 0, 1);
    EXPECT_EQ(view.currentIndex(), 1);
    EXPECT_EQ(view.indexSets, 1);
    EXPECT_EQ(view.currentItem(), &pageB);

    // Already on the saved page: nothing to set.
    view.setCurrentIndex(0);
    view.indexSets = 0;
    view.create(&top, CPosition(0, 0, 200, 100), CFontDesc(), 0, 1);
    EXPECT_EQ(view.currentIndex(), 0);
    EXPECT_EQ(view.indexSets, 0);
}

TEST(SwipeViewTemplate, DisabledPictureRows)
{
    const struct
    {
        std::uint32_t style;
        int rows;
        bool enabled;
        int expectedRow; // -1: no row change
    } cases[] = {
        {styleHasDisabledImage, 2, false, 1},
        {styleHasDisabledImage | styleHasHotImage, 3, false, 2},
        {styleHasDisabledImage, 2, true, 0},
        {0, 2, false, -1},
        {styleHasDisabledImage, 1, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        CTestTopLevel top(300, 200);
        CListSwipeView view;
        view.images().loadImage(CImage(10, 10 * c.rows, 0xFF808080U), 1,
                                static_cast<unsigned>(c.rows));
        view.create(&top, CPosition(0, 0, 200, 100), CFontDesc(), c.style, 1);
        view.shownRows.clear();
        view.setEnabled(c.enabled);
        if (c.expectedRow < 0) {
            EXPECT_TRUE(view.shownRows.empty());
        } else {
            ASSERT_EQ(view.shownRows.size(), 1U);
            EXPECT_EQ(view.shownRows[0], c.expectedRow);
            EXPECT_EQ(view.imageRow(), c.expectedRow);
        }
    }
}

} // namespace
} // namespace Poker::scl
