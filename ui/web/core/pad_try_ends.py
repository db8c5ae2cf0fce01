#!/usr/bin/env python3
"""Puts a nop after every call_indirect that ends a try block of a WebAssembly module.
    pad_try_ends.py IN.wasm OUT.wasm    writes the padded module
    pad_try_ends.py --check IN.wasm     fails if any try block still ends in a call_indirect
WebKit's in-place interpreter (WebKitGTK 2.50, and so Safari) looks up the handler of a call by
where the call returns to; for a call_indirect that is a try block's last instruction it takes
that place as outside the block, so the exception skips the block's catch, cleanups included,
and reaches an outer handler: in the core, the catch-all of a noexcept frame, which terminates,
and terminate then overflows the stack. A nop after the call keeps the return inside the block.
Nothing else moves: branches count blocks, not bytes. A module with debug information, whose
offsets this would shift, is refused."""
import sys

CALL_INDIRECT = 0x11
ENDS_A_TRY = {0x07: "catch", 0x18: "delegate", 0x19: "catch_all"}
NOP = 0x01
CODE_SECTION = 10
CUSTOM_SECTION = 0


class Reader:
    def __init__(self, data, at=0):
        self.data, self.at = data, at

    def byte(self):
        value = self.data[self.at]
        self.at += 1
        return value

    def unsigned(self):
        return self.leb128(signed=False)

    def signed(self):
        return self.leb128(signed=True)

    def leb128(self, signed):
        value, shift = 0, 0
        while True:
            byte = self.byte()
            value |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                return value - (1 << shift) if signed and byte & 0x40 else value

    def skip(self, count):
        self.at += count

    def name(self):
        length = self.unsigned()
        text = self.data[self.at:self.at + length].decode("utf-8")
        self.at += length
        return text


def leb128(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


# Opcodes by the immediates that follow them; anything not listed has none.
BLOCK_TYPED = {0x02, 0x03, 0x04, 0x06}                      # block loop if try
ONE_INDEX = {0x08, 0x09, 0x0C, 0x0D, 0x10, 0x18,            # throw rethrow br br_if call delegate
             0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26,      # locals, globals, table.get/set
             0x07, 0xD2}                                    # catch (its tag), ref.func
MEMORY_ACCESS = set(range(0x28, 0x3F))                      # loads and stores: align, offset
ONE_RESERVED_BYTE = {0x3F, 0x40, 0xD0}                      # memory.size/grow, ref.null's type
# Tail calls, typed references and the reserved numbers: this reader does not know their immediates.
UNKNOWN = set(range(0x12, 0x18)) | {0x1D, 0x1E, 0x1F, 0x27}
# The 0xFC prefix's instructions by the number of indices after their own number.
PREFIXED_INDICES = {**{n: 0 for n in range(8)}, 8: 2, 9: 1, 10: 2, 11: 1, 12: 2, 13: 1, 14: 2,
                    15: 1, 16: 1, 17: 1}


def next_instruction(code):
    """Reads one instruction; returns its opcode (the prefix for a prefixed one)."""
    opcode = code.byte()
    if opcode in BLOCK_TYPED:
        code.signed()  # an empty type, a value type or a type index, all as a signed LEB128
    elif opcode in ONE_INDEX:
        code.unsigned()
    elif opcode == 0x0E:  # br_table
        for _ in range(code.unsigned() + 1):
            code.unsigned()
    elif opcode == CALL_INDIRECT:
        code.unsigned()
        code.unsigned()
    elif opcode == 0x1C:  # select with types
        for _ in range(code.unsigned()):
            code.byte()
    elif opcode in MEMORY_ACCESS:
        code.unsigned()
        code.unsigned()
    elif opcode in ONE_RESERVED_BYTE:
        code.byte()
    elif opcode in (0x41, 0x42):  # i32.const, i64.const
        code.signed()
    elif opcode == 0x43:
        code.skip(4)
    elif opcode == 0x44:
        code.skip(8)
    elif opcode == 0xFC:
        sub = code.unsigned()
        if sub not in PREFIXED_INDICES:
            raise ValueError(f"unknown instruction 0xFC {sub}")
        for _ in range(PREFIXED_INDICES[sub]):
            code.unsigned()
    elif opcode in UNKNOWN or (opcode >= 0xC5 and opcode not in (0xD0, 0xD1, 0xD2)):
        raise ValueError(f"unknown instruction 0x{opcode:02X}")
    return opcode


def padded_body(body):
    """The function body with a nop after each call_indirect that ends a try; and their count."""
    code = Reader(body)
    for _ in range(code.unsigned()):  # the locals: a count and a type each
        code.unsigned()
        code.byte()
    out = bytearray(body[:code.at])
    pads = 0
    previous = None
    while code.at < len(body):
        start = code.at
        opcode = next_instruction(code)
        if previous == CALL_INDIRECT and opcode in ENDS_A_TRY:
            out.append(NOP)
            pads += 1
        out += body[start:code.at]
        previous = opcode
    return bytes(out), pads


def sections(module):
    if module[:8] != b"\0asm\1\0\0\0":
        raise ValueError("not a WebAssembly module of version 1")
    reader = Reader(module, 8)
    while reader.at < len(module):
        kind = reader.byte()
        size = reader.unsigned()
        start = reader.at
        reader.skip(size)
        yield kind, module[start:start + size]


def padded_code(section):
    reader = Reader(section)
    count = reader.unsigned()
    out = bytearray(leb128(count))
    pads = 0
    for _ in range(count):
        size = reader.unsigned()
        body, padded = padded_body(section[reader.at:reader.at + size])
        reader.skip(size)
        out += leb128(len(body)) + body
        pads += padded
    return bytes(out), pads


def pad(module):
    """The padded module and the number of nops put in."""
    out = bytearray(module[:8])
    pads = 0
    for kind, content in sections(module):
        if kind == CUSTOM_SECTION:
            name = Reader(content).name()
            if name.startswith(".debug") or name == "sourceMappingURL":
                raise ValueError(f"the module has debug information ({name}), whose offsets would move")
        if kind == CODE_SECTION:
            content, pads = padded_code(content)
        out += bytes([kind]) + leb128(len(content)) + content
    return bytes(out), pads


def main(arguments):
    if len(arguments) == 2 and arguments[0] == "--check":
        with open(arguments[1], "rb") as source:
            _, pads = pad(source.read())
        if pads:
            sys.exit(f"{arguments[1]}: {pads} try blocks end in a call_indirect")
        return
    if len(arguments) != 2:
        sys.exit(__doc__)
    with open(arguments[0], "rb") as source:
        module, _ = pad(source.read())
    with open(arguments[1], "wb") as target:
        target.write(module)


if __name__ == "__main__":
    main(sys.argv[1:])
