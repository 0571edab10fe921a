#pragma once
// The rules half of a view/controller pair. A controller owns the data and the
// rules of one window and can be built and exercised without it; it knows the
// window only through V, the pair's view interface, and does not own it.

namespace Gui {

template <class V>
class ControllerBase {
public:
    virtual ~ControllerBase() = default;

    // Replaces any earlier view, then lets the controller react to it.
    void SetView(V* view) {
        view_ = view;
        OnViewAttached();
    }

protected:
    // Called after every SetView, the view already in place.
    virtual void OnViewAttached() {}

    // nullptr until SetView.
    V* View() const { return view_; }

private:
    V* view_ = nullptr;
};

}  // namespace Gui
