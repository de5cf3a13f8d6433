/*
 * Runs up to three separate child-sorting passes, which share one anchor mode but each use their
 * own axis spacing.
 */
#include "framework/object_edit/ObjectsSort.h"

namespace ZOVExtension {

void ObjectsSort::Sort() {
    if (sortByX) SortExtension::SortChildByX(transform(), sortMode, distanceBetweenX);
    if (sortByY) SortExtension::SortChildByY(transform(), sortMode, distanceBetweenY);
    if (sortByZ) SortExtension::SortChildByZ(transform(), sortMode, distanceBetweenZ);
}

}  // namespace ZOVExtension
