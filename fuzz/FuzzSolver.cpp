// Any bytes as calls of the solver's C interface: the first byte picks the entry point, the rest
// are its 32-bit arguments as they come (hostile seats, suits, ranks, holdings, targets, thread
// indices and play blocks). A call must answer with its code, never crash.
#include "solver/PlayBlock.h"
#include "solver/sds.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// The input read as 32-bit values; zeros once it runs out.
class Arguments {
  public:
    Arguments(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::int32_t Next() {
        std::uint32_t value = 0;
        const std::size_t n = std::min<std::size_t>(4, size_ - std::min(size_, at_));
        std::memcpy(&value, data_ + at_, n);
        at_ += 4;
        return static_cast<std::int32_t>(value);
    }
    bool Left() const { return at_ < size_; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Holdings of the input; with small set, at most the five top ranks of each suit, so that a
// valid deal the fuzzer finds is solved in moments rather than seconds.
std::array<std::int32_t, 16> Holdings(Arguments& in, bool small) {
    std::array<std::int32_t, 16> h{};
    for (auto& holding : h) holding = small ? in.Next() & 0x7C00 : in.Next();
    return h;
}

void Solve(Arguments& in, bool small) {
    std::array<std::int32_t, 8> trick{};
    for (auto& value : trick) value = in.Next();
    const auto h = Holdings(in, small);
    std::array<std::int32_t, SDS_SOLVE_RESULT_SIZE> result{};
    const std::int32_t target = in.Next();
    const std::int32_t solutions = in.Next();
    const std::int32_t mode = in.Next();
    SolveBoard(trick[0], trick[1], trick[2], trick[3], trick[4], trick[5], trick[6], trick[7], h[0],
               h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8], h[9], h[10], h[11], h[12], h[13],
               h[14], h[15], target, solutions, mode, result.data(), in.Next());
}

void Table(Arguments& in) {
    const auto h = Holdings(in, false);
    std::array<std::int32_t, SDS_TABLE_RESULT_SIZE> result{};
    CalcDDtable(h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8], h[9], h[10], h[11], h[12],
                h[13], h[14], h[15], result.data());
}

SdsBlock Block(Arguments& in) {
    SdsBlock block{};
    for (auto& value : block.value) value = in.Next();
    // The time allowance sets how many deals are simulated: a tenth of a second at most here.
    std::int32_t& time = block.value[corvane::sds::block::TimeAllowance];
    if (time > 1) time %= 2;
    return block;
}

// A hand, then cards played, taken back and asked for, in the order the input gives.
void Play(Arguments& in) {
    Initialize(Block(in));
    for (int step = 0; step < 64 && in.Left(); ++step) {
        switch (in.Next() & 3) {
        case 0:
        case 1: {
            const std::int32_t suit = in.Next();
            PlayCard(suit, in.Next());
            break;
        }
        case 2:
            TakeBackCard();
            break;
        default: {
            std::array<std::int32_t, 26> c{};
            for (auto& value : c) value = in.Next();
            std::array<std::int32_t, SDS_GETSD_RESULT_SIZE> result{};
            GetSD(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12],
                  c[13], c[14], c[15], c[16], c[17], c[18], c[19], c[20], c[21], c[22], c[23],
                  c[24], c[25], result.data());
            break;
        }
        }
    }
}

void Simulate(Arguments& in) {
    const SdsBlock block = Block(in);
    std::array<std::int32_t, SDS_SIMBID_RESULT_SIZE> result{};
    SimBid(block, in.Next(), result.data());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Arguments in(data + 1, size - 1);
    switch (data[0] % 5) {
    case 0:
        Solve(in, false);
        break;
    case 1:
        Solve(in, true);
        break;
    case 2:
        Table(in);
        break;
    case 3:
        Play(in);
        break;
    default:
        Simulate(in);
        break;
    }
    return 0;
}
