#pragma once

namespace Quillane {

// Who may pass the parental gate, counted in whole years from the year of birth.
struct ParentalGateSettings {
    int adultAge = 18;
    // Older than this is not a plausible year of birth (a child typing 1111).
    int maximumAge = 100;

    bool Accepts(int yearOfBirth, int currentYear) const {
        const int age = currentYear - yearOfBirth;
        return age >= adultAge && age <= maximumAge;
    }
};

} // namespace Quillane
