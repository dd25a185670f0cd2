#pragma once
// How a lower floor reaches a manager of a higher one through the interface it implements: the
// higher floor registers, from the start-up, a function that returns its live instance (looked up
// at every call, so a manager made anew is the one reached). Until it does, as in a test of the
// lower floor alone, Get answers with a null object of the interface that does nothing.
//
// The lookup is constant-initialized, so it is ready whenever the start-up registers, and nothing
// registers itself from a static object. Main thread only.

template <class Interface, class None>
class RegisteredInstance {
public:
    using Lookup = Interface& (*)();

    static Interface& Get() {
        if (lookup_ != nullptr) {
            return lookup_();
        }
        static None none;
        return none;
    }
    static void Register(Lookup lookup) { lookup_ = lookup; }

private:
    static inline Lookup lookup_ = nullptr;
};
