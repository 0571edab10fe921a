#pragma once
// The subject side of the observer pattern that ties the Tessaly records
// together: a line tells its project, the project tells whoever watches it.
// Observers are not owned and never detached, so an observer must outlive
// every subject it is attached to (a project attaches only to its own lines).

#include <algorithm>
#include <vector>

namespace App {

template <typename Observer>
class Observable {
public:
    virtual ~Observable() {}

    // Appends the observer unless it is attached already.
    void Attach(Observer* observer) {
        if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
            observers_.push_back(observer);
    }

    // Tells every observer, in the order attached, unless suspended.
    void Notify() {
        if (suspended_) return;
        for (Observer* observer : observers_) NotifyObserver(observer);
    }

    // For a batch of changes that should reach the observers once, at the end.
    void Suspend() { suspended_ = true; }
    void Resume() { suspended_ = false; }

protected:
    // Calls the observer's update operation with this subject.
    virtual void NotifyObserver(Observer* observer) = 0;

private:
    std::vector<Observer*> observers_;
    bool suspended_ = false;
};

}  // namespace App
