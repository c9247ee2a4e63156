#pragma once
// The heap of a program that allocates and frees many megabytes.

namespace zelto::common {

// Freed memory stays in the heap to be used again, and the heap grows by a
// large pad at once, asked to be backed by huge pages: given back to the
// kernel and asked for anew, every fresh 4 KB page costs a fault, which took
// longer than the work itself. Under a limit of the address space the pad
// alone could exceed it, so malloc then keeps its own measures. Call first
// thing in main.
void prepare_heap();

} // namespace zelto::common
