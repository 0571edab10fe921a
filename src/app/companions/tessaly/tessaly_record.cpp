/*
 * Passes changes upward: a line's Notify reaches its project, whose own Notify tells the project's
 * observers unless it is suspended.
 */
#include "app/companions/tessaly/tessaly_record.h"

namespace App {

void tessaly_line_struct::NotifyObserver(TessalyProjectLineObserver* observer) { observer->OnLineChanged(); }

tessaly_project_struct::tessaly_project_struct() {
    // The lines already exist here, since members are built before the constructor body runs.
    for (tessaly_line_struct& line : *lines) line.Attach(this);
}

void tessaly_project_struct::OnLineChanged() { Notify(); }

void tessaly_project_struct::NotifyObserver(TessalyProjectObserver* observer) { observer->OnProjectChanged(*this); }

}  // namespace App
