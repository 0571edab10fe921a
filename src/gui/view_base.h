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

// What a form factory does once it has created both halves: each learns of
// the other. Ownership stays with the caller.
template <class Controller, class View>
void ConnectPair(Controller& controller, View& view) {
    view.SetController(&controller);
    controller.SetView(&view);
}

}  // namespace Gui
