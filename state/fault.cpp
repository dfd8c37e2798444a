// Fault numbers and their short descriptions.
#include "state/fault.h"

#include <utility>

namespace kontio {

Fault::Fault(int number) : Fault(number, faultDescription(number)) {}

Fault::Fault(int number, std::string description)
    : number_(number), description_(std::move(description)) {}

std::string faultDescription(int number) {
    switch (number) {
        case faults::InvalidArgument:
            return "Virheellinen arvo";
        case faults::Overflow:
            return "Ylivuoto";
        case faults::OutOfMemory:
            return "Muisti loppui";
        case faults::DivisionByZero:
            return "Jako nollalla";
        case faults::TypeMismatch:
            return "Tyyppivirhe";
        case faults::BadFileMode:
            return "Virheellinen tiedosto";
        case faults::FileNotFound:
            return "Tiedostoa ei löydy";
        case faults::PastEndOfFile:
            return "Tiedoston loppu ohitettu";
        case faults::FileAccess:
            return "Tiedostoon ei voi kirjoittaa";
        case faults::PathNotFound:
            return "Polkua ei löydy";
        case faults::InvalidPropertyValue:
            return "Virheellinen ominaisuuden arvo";
        case faults::InvalidPicture:
            return "Virheellinen kuva";
        default:
            return "Tuntematon vika";
    }
}

void raiseFault(int number) {
    throw Fault(number);
}

}  // namespace kontio
