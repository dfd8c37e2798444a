// Fault numbers and their short descriptions.
#include "state/fault.h"

#include <utility>

#include "state/translation.h"

namespace kontio {

// The description comes from faultDescription, so a number without a case of its own, such as 99,
// still makes a Fault, one that carries the unknown-fault text.
Fault::Fault(int number) : Fault(number, faultDescription(number)) {}

Fault::Fault(int number, std::string description)
    : number_(number), description_(std::move(description)) {}

// Each known fault number has its own short text; every other number, zero and negative ones among
// them, falls to the default.
std::string faultDescription(int number) {
    switch (number) {
        case faults::InvalidArgument:
            return N_("Virheellinen arvo");
        case faults::Overflow:
            return N_("Ylivuoto");
        case faults::OutOfMemory:
            return N_("Muisti loppui");
        case faults::DivisionByZero:
            return N_("Jako nollalla");
        case faults::TypeMismatch:
            return N_("Tyyppivirhe");
        case faults::BadFileMode:
            return N_("Virheellinen tiedosto");
        case faults::FileNotFound:
            return N_("Tiedostoa ei löydy");
        case faults::PastEndOfFile:
            return N_("Tiedoston loppu ohitettu");
        case faults::FileAccess:
            return N_("Tiedostoon ei voi kirjoittaa");
        case faults::PathNotFound:
            return N_("Polkua ei löydy");
        case faults::InvalidPropertyValue:
            return N_("Virheellinen ominaisuuden arvo");
        case faults::InvalidPicture:
            return N_("Virheellinen kuva");
        default:
            return N_("Tuntematon vika");
    }
}

// Throwing stops the failing statement at once; trap catches the Fault, hands it to handleFault
// and lets its caller go on with the next statement.
void raiseFault(int number) {
    throw Fault(number);
}

}  // namespace kontio
