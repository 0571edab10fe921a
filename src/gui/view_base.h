#pragma once
// The window half of a view/controller pair. A view interface is ViewBase over
// the pair's controller class; the window derives from its toolkit's form and
// from that interface, and keeps the controller it is given.

namespace Gui {

template <class C>
class ViewBase {
public:
    virtual ~ViewBase() = default;

    virtual void SetController(C* controller) = 0;
    // Shows the view modally; returns when it has closed.
    virtual void ShowView() = 0;
};

}  // namespace Gui
