#pragma once
// Waits for a non-blocking message box (or a skinnable dialog used as one) to finish, hands
// its answer to the form that asked, and deletes itself. A detached box's form has no window:
// the watcher then delivers the answer itself and deletes that form. A form deleted while its
// box was open hears nothing.
//
// Threads: GUI thread only.

#include "controls/core/iform.h"

#include <QObject>
#include <QPointer>

namespace Poker::scl {

class QtMessageBoxWatcher : public QObject, public IMessageBoxWatcher
{
    Q_OBJECT
public:
    QtMessageBoxWatcher(IForm* form, bool question, CFormClosedCallback postModal);
    ~QtMessageBoxWatcher() override;

    void finishMessageBox(QObject* finished, int value, bool question,
                          const CFormClosedCallback& callback) override;
    // A skinnable dialog to delete together with the watcher.
    void setMessageBoxFormToDelete(IForm* form);

public Q_SLOTS:
    void onModalDialogFinished(int result);

private:
    IForm* m_sclForm;
    CLiveRef m_formLive;
    bool m_question;
    CFormClosedCallback m_postModalFunc;
    bool m_formHadWindow;
    QPointer<QObject> m_formObject;
    IForm* m_sclMessageBoxFormToDelete = nullptr;
};

} // namespace Poker::scl
