#pragma once
// What the card games' states (rummy, teen patti, call break, big two) share around their own
// fields: the wire form is the base part followed by the game's own part, read(in,
// "skipBase") reads only the own part (a reader that met an unknown game has read the base
// already) and receivedAt then keeps its value; equality is the base's plus the same class and
// the game's own fields; events need a target of the same game.
//
// Derived gives (it may keep them private and befriend this class):
//   void writeOwnPart(CSerializeOutStream&) const;
//   void readOwnPart(CSerializeInStream&);
//   std::uint64_t ownPartSize(std::uint32_t version) const;
//   bool ownFieldsEqual(const Derived&) const;
//
// Plain values without locks, used by one thread at a time.

#include "base/string_utf8.h"
#include "game/states/client_game_state_base.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>

namespace Poker {

template <class Derived> class CCardGameState : public CClientGameStateBase
{
public:
    CCardGameState() = default;
    explicit CCardGameState(std::size_t seatCount) : CClientGameStateBase(seatCount) {}

    std::unique_ptr<CClientGameStateBase> clone() const override
    {
        return std::make_unique<Derived>(self());
    }

    // The base fields, the same class and every field of the game.
    bool isEqual(const CClientGameStateBase& other) const override
    {
        return CClientGameStateBase::isEqual(other) && typeid(other) == typeid(*this) &&
               self().ownFieldsEqual(static_cast<const Derived&>(other));
    }
    bool operator==(const Derived& other) const { return isEqual(other); }
    bool operator!=(const Derived& other) const { return !isEqual(other); }

    void write(CSerializeOutStream& out) const override
    {
        CClientGameStateBase::write(out);
        self().writeOwnPart(out);
    }

    void read(CSerializeInStream& in) override
    {
        CClientGameStateBase::read(in);
        self().readOwnPart(in);
    }

    void read(CSerializeInStream& in, const orv::base::CStringUtf8& option) override
    {
        if (option != kSkipBaseOption) {
            CClientGameStateBase::read(in);
        }
        self().readOwnPart(in);
    }

    std::uint64_t size(std::uint32_t version) const override
    {
        return CClientGameStateBase::size(version) + self().ownPartSize(version);
    }

protected:
    // std::bad_cast for the state of another game.
    static const Derived& sameGameTarget(const CClientGameStateBase& target)
    {
        return dynamic_cast<const Derived&>(target);
    }

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
    Derived& self() { return static_cast<Derived&>(*this); }
};

} // namespace Poker
