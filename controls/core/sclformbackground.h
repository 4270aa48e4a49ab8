#pragma once
// The background part of every form, dialog and panel: the picture shown by a static control
// behind every other control (control id -1, transparent for the mouse, so clicks reach the
// form and its controls), the design size the form's skin was drawn for, and whether the user
// may resize the window by hand. A form with a background takes its client size from the
// picture; one without keeps the size its creator gave it.
//
// The skin loader fills the picture, the design size and the manual-resize flag; the event
// watcher reads them when the window is resized.
//
// Threads: GUI thread only.

#include "controls/core/sclgeometry.h"

#include <cstdint>

namespace Poker::scl {

class CImage;
class IForm;
class IStatic;

class CFormBackground
{
public:
    explicit CFormBackground(IForm* form);
    virtual ~CFormBackground();
    CFormBackground(const CFormBackground&) = delete;
    CFormBackground& operator=(const CFormBackground&) = delete;

    // The shown cell's size plus the extras; 0 without a picture.
    virtual std::int32_t backgroundWidth() const;
    virtual std::int32_t backgroundHeight() const;
    virtual std::int32_t extraWidth() const { return 0; }
    // The widget form adds its menu bar.
    virtual std::int32_t extraHeight() const { return 0; }
    // Sizes the form's client area to the picture (nothing without one).
    virtual void fitToBackground();

    // Created on first use, with the form window's kind; its window comes in createBackground.
    IStatic* backgroundStatic();
    bool hasBackgroundStatic() const { return m_background != nullptr; }
    void createBackground();
    void destroyBackgroundWindow();
    void setBackgroundImage(const CImage& image);
    // The area the form's controls use: the design size while useDesignSize is set or without
    // a design size, else the client size fitted to the design aspect, less the extras.
    CSize areaSize() const;

    bool isManualResize() const { return m_manualResize; }
    void setManualResize(bool on) { m_manualResize = on; }
    const CSize& backgroundDesignSize() const { return m_designSize; }
    void setDesignSize(const CSize& size) { m_designSize = size; }
    bool useDesignSize() const { return m_useDesignSize; }
    void setUseDesignSize(bool on) { m_useDesignSize = on; }

    // The size fitted to the design aspect around the extras (the content keeps the aspect, the
    // extras are added outside it), rounded half away from zero; unchanged without a design size.
    CSize fitToDesignAspect(const CSize& size) const;
    CSize fitToAspectAroundExtras(const CSize& size, const CSize& ratio) const;
    // The plain fit without extras, truncating.
    static CSize fitToAspect(const CSize& size, const CSize& ratio);

protected:
    // The backend form builds the static of its own kind (its factory lives in the backend
    // library); null here.
    virtual IStatic* createBackgroundStatic();

    IForm* m_form;

private:
    CSize shownCellSize() const;

    IStatic* m_background = nullptr; // owned
    bool m_manualResize = false;
    CSize m_designSize;
    bool m_useDesignSize = false;
};

} // namespace Poker::scl
