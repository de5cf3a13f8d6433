/*
 * Ties the names used in content files to members of the test types, so that records, values and
 * components can be filled by string and components can be copied field by field.
 */
#include "tests/platform/content/ContentFixture.h"

namespace platform::testing {

std::vector<std::string>* gContentJournal = nullptr;

ZOV_REGISTER_RECORD(TestWeapon, "TestWeapon")
    .Field("damage", &TestWeapon::damage)
    .Field("label", &TestWeapon::label)
    .Field("tags", &TestWeapon::tags)
    .Field("spare", &TestWeapon::spare);

ZOV_REGISTER_RECORD(TestArmour, "TestArmour")
    .Field("weight", &TestArmour::weight)
    .Field("rack", &TestArmour::rack);

ZOV_REGISTER_RECORD(TestPoster, "TestPoster")
    .Field("picture", &TestPoster::picture)
    .Field("gallery", &TestPoster::gallery)
    .Field("paint", &TestPoster::paint)
    .Field("sound", &TestPoster::sound);

// Books and shelves refer to each other, so only books owns its targets; shelf is a weak pointer,
// or the pair would keep each other alive.
ZOV_REGISTER_RECORD(TestBook, "TestBook").Field("shelf", &TestBook::shelf);
ZOV_REGISTER_RECORD(TestShelf, "TestShelf").Field("books", &TestShelf::books);

// A value is read in place inside another field, such as range or ranges, and its marker is
// remapped along with the component's own references.
ZOV_REGISTER_VALUE(TestRange)
    .Field("low", &TestRange::low)
    .Field("high", &TestRange::high)
    .Field("marker", &TestRange::marker);

// Copying a live component carries over just the fields listed here. The clone test sets the
// member unregistered to 99 and expects 0 on the copy, so listing it would break that test.
ZOV_REGISTER_COMPONENT(TestPointer, "TestPointer")
    .Field("flag", &TestPointer::flag)
    .Field("count", &TestPointer::count)
    .Field("speed", &TestPointer::speed)
    .Field("precise", &TestPointer::precise)
    .Field("label", &TestPointer::label)
    .Field("size", &TestPointer::size)
    .Field("offset", &TestPointer::offset)
    .Field("extra", &TestPointer::extra)
    .Field("turn", &TestPointer::turn)
    .Field("tint", &TestPointer::tint)
    .Field("mode", &TestPointer::mode)
    .Field("range", &TestPointer::range)
    .Field("steps", &TestPointer::steps)
    .Field("ranges", &TestPointer::ranges)
    .Field("sibling", &TestPointer::sibling)
    .Field("other", &TestPointer::other)
    .Field("anchor", &TestPointer::anchor)
    .Field("points", &TestPointer::points)
    .Field("weapon", &TestPointer::weapon)
    .Field("spawn", &TestPointer::spawn);

}  // namespace platform::testing
