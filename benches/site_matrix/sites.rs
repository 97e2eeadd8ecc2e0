//! Written by scripts/write-site-matrix. Do not edit.

use tarnel_macros::match_byte;

pub type Site = fn(&[u8]) -> u64;

/// (arms, shape, the `match_byte!` form, the plain `match` form)
pub const SITES: &[(usize, &str, Site, Site)] = &[
    (2, "contiguous", match_byte_contiguous_2, plain_match_contiguous_2),
    (4, "contiguous", match_byte_contiguous_4, plain_match_contiguous_4),
    (16, "contiguous", match_byte_contiguous_16, plain_match_contiguous_16),
    (64, "contiguous", match_byte_contiguous_64, plain_match_contiguous_64),
    (2, "scattered", match_byte_scattered_2, plain_match_scattered_2),
    (4, "scattered", match_byte_scattered_4, plain_match_scattered_4),
    (16, "scattered", match_byte_scattered_16, plain_match_scattered_16),
    (64, "scattered", match_byte_scattered_64, plain_match_scattered_64),
];

#[inline(never)]
pub fn match_byte_contiguous_2(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match_byte! { byte,
            b'\x00'..=b'\x7f' => acc.wrapping_add(2654435769),
            _ => acc ^ 33686018,
        };
    }
    acc
}

#[inline(never)]
pub fn plain_match_contiguous_2(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match byte {
            b'\x00'..=b'\x7f' => acc.wrapping_add(2654435769),
            _ => acc ^ 33686018,
        };
    }
    acc
}

#[inline(never)]
pub fn match_byte_contiguous_4(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match_byte! { byte,
            b'\x00'..=b'\x3f' => acc.wrapping_add(2654435769),
            b'\x40'..=b'\x7f' => acc ^ 33686018,
            b'\x80'..=b'\xbf' => acc.rotate_left(3),
            _ => acc.wrapping_mul(9),
        };
    }
    acc
}

#[inline(never)]
pub fn plain_match_contiguous_4(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match byte {
            b'\x00'..=b'\x3f' => acc.wrapping_add(2654435769),
            b'\x40'..=b'\x7f' => acc ^ 33686018,
            b'\x80'..=b'\xbf' => acc.rotate_left(3),
            _ => acc.wrapping_mul(9),
        };
    }
    acc
}

#[inline(never)]
pub fn match_byte_contiguous_16(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match_byte! { byte,
            b'\x00'..=b'\x0f' => acc.wrapping_add(2654435769),
            b'\x10'..=b'\x1f' => acc ^ 33686018,
            b'\x20'..=b'\x2f' => acc.rotate_left(3),
            b'\x30'..=b'\x3f' => acc.wrapping_mul(9),
            b'\x40'..=b'\x4f' => acc.wrapping_add(2654435773),
            b'\x50'..=b'\x5f' => acc ^ 101058054,
            b'\x60'..=b'\x6f' => acc.rotate_left(7),
            b'\x70'..=b'\x7f' => acc.wrapping_mul(17),
            b'\x80'..=b'\x8f' => acc.wrapping_add(2654435761),
            b'\x90'..=b'\x9f' => acc ^ 168430090,
            b'\xa0'..=b'\xaf' => acc.rotate_left(11),
            b'\xb0'..=b'\xbf' => acc.wrapping_mul(25),
            b'\xc0'..=b'\xcf' => acc.wrapping_add(2654435765),
            b'\xd0'..=b'\xdf' => acc ^ 235802126,
            b'\xe0'..=b'\xef' => acc.rotate_left(15),
            _ => acc.wrapping_mul(33),
        };
    }
    acc
}

#[inline(never)]
pub fn plain_match_contiguous_16(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match byte {
            b'\x00'..=b'\x0f' => acc.wrapping_add(2654435769),
            b'\x10'..=b'\x1f' => acc ^ 33686018,
            b'\x20'..=b'\x2f' => acc.rotate_left(3),
            b'\x30'..=b'\x3f' => acc.wrapping_mul(9),
            b'\x40'..=b'\x4f' => acc.wrapping_add(2654435773),
            b'\x50'..=b'\x5f' => acc ^ 101058054,
            b'\x60'..=b'\x6f' => acc.rotate_left(7),
            b'\x70'..=b'\x7f' => acc.wrapping_mul(17),
            b'\x80'..=b'\x8f' => acc.wrapping_add(2654435761),
            b'\x90'..=b'\x9f' => acc ^ 168430090,
            b'\xa0'..=b'\xaf' => acc.rotate_left(11),
            b'\xb0'..=b'\xbf' => acc.wrapping_mul(25),
            b'\xc0'..=b'\xcf' => acc.wrapping_add(2654435765),
            b'\xd0'..=b'\xdf' => acc ^ 235802126,
            b'\xe0'..=b'\xef' => acc.rotate_left(15),
            _ => acc.wrapping_mul(33),
        };
    }
    acc
}

#[inline(never)]
pub fn match_byte_contiguous_64(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match_byte! { byte,
            b'\x00'..=b'\x03' => acc.wrapping_add(2654435769),
            b'\x04'..=b'\x07' => acc ^ 33686018,
            b'\x08'..=b'\x0b' => acc.rotate_left(3),
            b'\x0c'..=b'\x0f' => acc.wrapping_mul(9),
            b'\x10'..=b'\x13' => acc.wrapping_add(2654435773),
            b'\x14'..=b'\x17' => acc ^ 101058054,
            b'\x18'..=b'\x1b' => acc.rotate_left(7),
            b'\x1c'..=b'\x1f' => acc.wrapping_mul(17),
            b'\x20'..=b'\x23' => acc.wrapping_add(2654435761),
            b'\x24'..=b'\x27' => acc ^ 168430090,
            b'\x28'..=b'\x2b' => acc.rotate_left(11),
            b'\x2c'..=b'\x2f' => acc.wrapping_mul(25),
            b'\x30'..=b'\x33' => acc.wrapping_add(2654435765),
            b'\x34'..=b'\x37' => acc ^ 235802126,
            b'\x38'..=b'\x3b' => acc.rotate_left(15),
            b'\x3c'..=b'\x3f' => acc.wrapping_mul(33),
            b'\x40'..=b'\x43' => acc.wrapping_add(2654435753),
            b'\x44'..=b'\x47' => acc ^ 303174162,
            b'\x48'..=b'\x4b' => acc.rotate_left(19),
            b'\x4c'..=b'\x4f' => acc.wrapping_mul(41),
            b'\x50'..=b'\x53' => acc.wrapping_add(2654435757),
            b'\x54'..=b'\x57' => acc ^ 370546198,
            b'\x58'..=b'\x5b' => acc.rotate_left(23),
            b'\x5c'..=b'\x5f' => acc.wrapping_mul(49),
            b'\x60'..=b'\x63' => acc.wrapping_add(2654435745),
            b'\x64'..=b'\x67' => acc ^ 437918234,
            b'\x68'..=b'\x6b' => acc.rotate_left(27),
            b'\x6c'..=b'\x6f' => acc.wrapping_mul(57),
            b'\x70'..=b'\x73' => acc.wrapping_add(2654435749),
            b'\x74'..=b'\x77' => acc ^ 505290270,
            b'\x78'..=b'\x7b' => acc.rotate_left(31),
            b'\x7c'..=b'\x7f' => acc.wrapping_mul(65),
            b'\x80'..=b'\x83' => acc.wrapping_add(2654435737),
            b'\x84'..=b'\x87' => acc ^ 572662306,
            b'\x88'..=b'\x8b' => acc.rotate_left(35),
            b'\x8c'..=b'\x8f' => acc.wrapping_mul(73),
            b'\x90'..=b'\x93' => acc.wrapping_add(2654435741),
            b'\x94'..=b'\x97' => acc ^ 640034342,
            b'\x98'..=b'\x9b' => acc.rotate_left(39),
            b'\x9c'..=b'\x9f' => acc.wrapping_mul(81),
            b'\xa0'..=b'\xa3' => acc.wrapping_add(2654435729),
            b'\xa4'..=b'\xa7' => acc ^ 707406378,
            b'\xa8'..=b'\xab' => acc.rotate_left(43),
            b'\xac'..=b'\xaf' => acc.wrapping_mul(89),
            b'\xb0'..=b'\xb3' => acc.wrapping_add(2654435733),
            b'\xb4'..=b'\xb7' => acc ^ 774778414,
            b'\xb8'..=b'\xbb' => acc.rotate_left(47),
            b'\xbc'..=b'\xbf' => acc.wrapping_mul(97),
            b'\xc0'..=b'\xc3' => acc.wrapping_add(2654435721),
            b'\xc4'..=b'\xc7' => acc ^ 842150450,
            b'\xc8'..=b'\xcb' => acc.rotate_left(51),
            b'\xcc'..=b'\xcf' => acc.wrapping_mul(105),
            b'\xd0'..=b'\xd3' => acc.wrapping_add(2654435725),
            b'\xd4'..=b'\xd7' => acc ^ 909522486,
            b'\xd8'..=b'\xdb' => acc.rotate_left(55),
            b'\xdc'..=b'\xdf' => acc.wrapping_mul(113),
            b'\xe0'..=b'\xe3' => acc.wrapping_add(2654435713),
            b'\xe4'..=b'\xe7' => acc ^ 976894522,
            b'\xe8'..=b'\xeb' => acc.rotate_left(59),
            b'\xec'..=b'\xef' => acc.wrapping_mul(121),
            b'\xf0'..=b'\xf3' => acc.wrapping_add(2654435717),
            b'\xf4'..=b'\xf7' => acc ^ 1044266558,
            b'\xf8'..=b'\xfb' => acc.rotate_left(63),
            _ => acc.wrapping_mul(129),
        };
    }
    acc
}

#[inline(never)]
pub fn plain_match_contiguous_64(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match byte {
            b'\x00'..=b'\x03' => acc.wrapping_add(2654435769),
            b'\x04'..=b'\x07' => acc ^ 33686018,
            b'\x08'..=b'\x0b' => acc.rotate_left(3),
            b'\x0c'..=b'\x0f' => acc.wrapping_mul(9),
            b'\x10'..=b'\x13' => acc.wrapping_add(2654435773),
            b'\x14'..=b'\x17' => acc ^ 101058054,
            b'\x18'..=b'\x1b' => acc.rotate_left(7),
            b'\x1c'..=b'\x1f' => acc.wrapping_mul(17),
            b'\x20'..=b'\x23' => acc.wrapping_add(2654435761),
            b'\x24'..=b'\x27' => acc ^ 168430090,
            b'\x28'..=b'\x2b' => acc.rotate_left(11),
            b'\x2c'..=b'\x2f' => acc.wrapping_mul(25),
            b'\x30'..=b'\x33' => acc.wrapping_add(2654435765),
            b'\x34'..=b'\x37' => acc ^ 235802126,
            b'\x38'..=b'\x3b' => acc.rotate_left(15),
            b'\x3c'..=b'\x3f' => acc.wrapping_mul(33),
            b'\x40'..=b'\x43' => acc.wrapping_add(2654435753),
            b'\x44'..=b'\x47' => acc ^ 303174162,
            b'\x48'..=b'\x4b' => acc.rotate_left(19),
            b'\x4c'..=b'\x4f' => acc.wrapping_mul(41),
            b'\x50'..=b'\x53' => acc.wrapping_add(2654435757),
            b'\x54'..=b'\x57' => acc ^ 370546198,
            b'\x58'..=b'\x5b' => acc.rotate_left(23),
            b'\x5c'..=b'\x5f' => acc.wrapping_mul(49),
            b'\x60'..=b'\x63' => acc.wrapping_add(2654435745),
            b'\x64'..=b'\x67' => acc ^ 437918234,
            b'\x68'..=b'\x6b' => acc.rotate_left(27),
            b'\x6c'..=b'\x6f' => acc.wrapping_mul(57),
            b'\x70'..=b'\x73' => acc.wrapping_add(2654435749),
            b'\x74'..=b'\x77' => acc ^ 505290270,
            b'\x78'..=b'\x7b' => acc.rotate_left(31),
            b'\x7c'..=b'\x7f' => acc.wrapping_mul(65),
            b'\x80'..=b'\x83' => acc.wrapping_add(2654435737),
            b'\x84'..=b'\x87' => acc ^ 572662306,
            b'\x88'..=b'\x8b' => acc.rotate_left(35),
            b'\x8c'..=b'\x8f' => acc.wrapping_mul(73),
            b'\x90'..=b'\x93' => acc.wrapping_add(2654435741),
            b'\x94'..=b'\x97' => acc ^ 640034342,
            b'\x98'..=b'\x9b' => acc.rotate_left(39),
            b'\x9c'..=b'\x9f' => acc.wrapping_mul(81),
            b'\xa0'..=b'\xa3' => acc.wrapping_add(2654435729),
            b'\xa4'..=b'\xa7' => acc ^ 707406378,
            b'\xa8'..=b'\xab' => acc.rotate_left(43),
            b'\xac'..=b'\xaf' => acc.wrapping_mul(89),
            b'\xb0'..=b'\xb3' => acc.wrapping_add(2654435733),
            b'\xb4'..=b'\xb7' => acc ^ 774778414,
            b'\xb8'..=b'\xbb' => acc.rotate_left(47),
            b'\xbc'..=b'\xbf' => acc.wrapping_mul(97),
            b'\xc0'..=b'\xc3' => acc.wrapping_add(2654435721),
            b'\xc4'..=b'\xc7' => acc ^ 842150450,
            b'\xc8'..=b'\xcb' => acc.rotate_left(51),
            b'\xcc'..=b'\xcf' => acc.wrapping_mul(105),
            b'\xd0'..=b'\xd3' => acc.wrapping_add(2654435725),
            b'\xd4'..=b'\xd7' => acc ^ 909522486,
            b'\xd8'..=b'\xdb' => acc.rotate_left(55),
            b'\xdc'..=b'\xdf' => acc.wrapping_mul(113),
            b'\xe0'..=b'\xe3' => acc.wrapping_add(2654435713),
            b'\xe4'..=b'\xe7' => acc ^ 976894522,
            b'\xe8'..=b'\xeb' => acc.rotate_left(59),
            b'\xec'..=b'\xef' => acc.wrapping_mul(121),
            b'\xf0'..=b'\xf3' => acc.wrapping_add(2654435717),
            b'\xf4'..=b'\xf7' => acc ^ 1044266558,
            b'\xf8'..=b'\xfb' => acc.rotate_left(63),
            _ => acc.wrapping_mul(129),
        };
    }
    acc
}

#[inline(never)]
pub fn match_byte_scattered_2(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match_byte! { byte,
            b'\x00' | b'\x01' | b'\x03' | b'\x04' | b'\x05' | b'\x07' | b'\x08' | b'\x09' | b'\x0a' | b'\x0b' | b'\x0d' | b'\x0e' | b'\x11' | b'\x12' | b'\x14' | b'\x15' | b'\x18' | b'\x19' | b'\x1a' | b'\x1c' | b'\x1e' | b'\x23' | b'\x24' | b'\x25' | b'\x26' | b'\x27' | b'\x2d' | b'\x32' | b'\x34' | b'\x38' | b'\x39' | b'\x3a' | b'\x3c' | b'\x3d' | b'\x47' | b'\x49' | b'\x4a' | b'\x4b' | b'\x4d' | b'\x4e' | b'\x4f' | b'\x54' | b'\x56' | b'\x57' | b'\x5b' | b'\x5c' | b'\x5e' | b'\x5f' | b'\x60' | b'\x61' | b'\x64' | b'\x65' | b'\x6b' | b'\x6c' | b'\x6d' | b'\x71' | b'\x73' | b'\x74' | b'\x76' | b'\x79' | b'\x7a' | b'\x7d' | b'\x7e' | b'\x80' | b'\x82' | b'\x83' | b'\x85' | b'\x86' | b'\x87' | b'\x88' | b'\x8a' | b'\x8c' | b'\x8f' | b'\x90' | b'\x94' | b'\x98' | b'\x99' | b'\x9a' | b'\x9c' | b'\x9d' | b'\x9e' | b'\x9f' | b'\xa5' | b'\xa8' | b'\xad' | b'\xae' | b'\xb2' | b'\xb4' | b'\xb6' | b'\xbc' | b'\xbd' | b'\xbe' | b'\xbf' | b'\xc3' | b'\xc4' | b'\xc5' | b'\xc8' | b'\xc9' | b'\xca' | b'\xcc' | b'\xcd' | b'\xce' | b'\xd0' | b'\xd1' | b'\xd3' | b'\xd7' | b'\xd8' | b'\xd9' | b'\xda' | b'\xdc' | b'\xdd' | b'\xde' | b'\xdf' | b'\xe2' | b'\xe4' | b'\xe6' | b'\xe9' | b'\xec' | b'\xed' | b'\xef' | b'\xf1' | b'\xf3' | b'\xf4' | b'\xf5' | b'\xf7' | b'\xfa' | b'\xfb' | b'\xff' => acc.wrapping_add(2654435769),
            _ => acc ^ 33686018,
        };
    }
    acc
}

#[inline(never)]
pub fn plain_match_scattered_2(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match byte {
            b'\x00' | b'\x01' | b'\x03' | b'\x04' | b'\x05' | b'\x07' | b'\x08' | b'\x09' | b'\x0a' | b'\x0b' | b'\x0d' | b'\x0e' | b'\x11' | b'\x12' | b'\x14' | b'\x15' | b'\x18' | b'\x19' | b'\x1a' | b'\x1c' | b'\x1e' | b'\x23' | b'\x24' | b'\x25' | b'\x26' | b'\x27' | b'\x2d' | b'\x32' | b'\x34' | b'\x38' | b'\x39' | b'\x3a' | b'\x3c' | b'\x3d' | b'\x47' | b'\x49' | b'\x4a' | b'\x4b' | b'\x4d' | b'\x4e' | b'\x4f' | b'\x54' | b'\x56' | b'\x57' | b'\x5b' | b'\x5c' | b'\x5e' | b'\x5f' | b'\x60' | b'\x61' | b'\x64' | b'\x65' | b'\x6b' | b'\x6c' | b'\x6d' | b'\x71' | b'\x73' | b'\x74' | b'\x76' | b'\x79' | b'\x7a' | b'\x7d' | b'\x7e' | b'\x80' | b'\x82' | b'\x83' | b'\x85' | b'\x86' | b'\x87' | b'\x88' | b'\x8a' | b'\x8c' | b'\x8f' | b'\x90' | b'\x94' | b'\x98' | b'\x99' | b'\x9a' | b'\x9c' | b'\x9d' | b'\x9e' | b'\x9f' | b'\xa5' | b'\xa8' | b'\xad' | b'\xae' | b'\xb2' | b'\xb4' | b'\xb6' | b'\xbc' | b'\xbd' | b'\xbe' | b'\xbf' | b'\xc3' | b'\xc4' | b'\xc5' | b'\xc8' | b'\xc9' | b'\xca' | b'\xcc' | b'\xcd' | b'\xce' | b'\xd0' | b'\xd1' | b'\xd3' | b'\xd7' | b'\xd8' | b'\xd9' | b'\xda' | b'\xdc' | b'\xdd' | b'\xde' | b'\xdf' | b'\xe2' | b'\xe4' | b'\xe6' | b'\xe9' | b'\xec' | b'\xed' | b'\xef' | b'\xf1' | b'\xf3' | b'\xf4' | b'\xf5' | b'\xf7' | b'\xfa' | b'\xfb' | b'\xff' => acc.wrapping_add(2654435769),
            _ => acc ^ 33686018,
        };
    }
    acc
}

#[inline(never)]
pub fn match_byte_scattered_4(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match_byte! { byte,
            b'\x00' | b'\x04' | b'\x07' | b'\x08' | b'\x0a' | b'\x11' | b'\x1a' | b'\x1e' | b'\x24' | b'\x26' | b'\x32' | b'\x38' | b'\x39' | b'\x3c' | b'\x47' | b'\x49' | b'\x4a' | b'\x4b' | b'\x4d' | b'\x4e' | b'\x4f' | b'\x54' | b'\x5b' | b'\x5c' | b'\x5e' | b'\x64' | b'\x65' | b'\x6c' | b'\x73' | b'\x76' | b'\x79' | b'\x83' | b'\x85' | b'\x87' | b'\x88' | b'\x8c' | b'\x90' | b'\x9a' | b'\x9e' | b'\x9f' | b'\xb4' | b'\xb6' | b'\xbe' | b'\xc4' | b'\xc8' | b'\xc9' | b'\xcd' | b'\xd8' | b'\xd9' | b'\xda' | b'\xdc' | b'\xdd' | b'\xde' | b'\xe4' | b'\xe6' | b'\xe9' | b'\xed' | b'\xf1' | b'\xf3' | b'\xf4' | b'\xf5' | b'\xfa' | b'\xfb' | b'\xff' => acc.wrapping_add(2654435769),
            b'\x02' | b'\x0c' | b'\x13' | b'\x16' | b'\x17' | b'\x20' | b'\x21' | b'\x22' | b'\x28' | b'\x29' | b'\x2c' | b'\x2e' | b'\x2f' | b'\x30' | b'\x31' | b'\x3b' | b'\x3f' | b'\x40' | b'\x42' | b'\x43' | b'\x45' | b'\x48' | b'\x4c' | b'\x50' | b'\x51' | b'\x52' | b'\x58' | b'\x59' | b'\x62' | b'\x63' | b'\x69' | b'\x70' | b'\x75' | b'\x77' | b'\x7b' | b'\x81' | b'\x84' | b'\x89' | b'\x8d' | b'\x91' | b'\x93' | b'\x95' | b'\x97' | b'\x9b' | b'\xa3' | b'\xa4' | b'\xa6' | b'\xa7' | b'\xaa' | b'\xab' | b'\xaf' | b'\xb5' | b'\xb8' | b'\xb9' | b'\xba' | b'\xc1' | b'\xc7' | b'\xcb' | b'\xd4' | b'\xd5' | b'\xe0' | b'\xe8' | b'\xf6' | b'\xf9' => acc ^ 33686018,
            b'\x01' | b'\x03' | b'\x05' | b'\x09' | b'\x0b' | b'\x0d' | b'\x0e' | b'\x12' | b'\x14' | b'\x15' | b'\x18' | b'\x19' | b'\x1c' | b'\x23' | b'\x25' | b'\x27' | b'\x2d' | b'\x34' | b'\x3a' | b'\x3d' | b'\x56' | b'\x57' | b'\x5f' | b'\x60' | b'\x61' | b'\x6b' | b'\x6d' | b'\x71' | b'\x74' | b'\x7a' | b'\x7d' | b'\x7e' | b'\x80' | b'\x82' | b'\x86' | b'\x8a' | b'\x8f' | b'\x94' | b'\x98' | b'\x99' | b'\x9c' | b'\x9d' | b'\xa5' | b'\xa8' | b'\xad' | b'\xae' | b'\xb2' | b'\xbc' | b'\xbd' | b'\xbf' | b'\xc3' | b'\xc5' | b'\xca' | b'\xcc' | b'\xce' | b'\xd0' | b'\xd1' | b'\xd3' | b'\xd7' | b'\xdf' | b'\xe2' | b'\xec' | b'\xef' | b'\xf7' => acc.rotate_left(3),
            _ => acc.wrapping_mul(9),
        };
    }
    acc
}

#[inline(never)]
pub fn plain_match_scattered_4(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match byte {
            b'\x00' | b'\x04' | b'\x07' | b'\x08' | b'\x0a' | b'\x11' | b'\x1a' | b'\x1e' | b'\x24' | b'\x26' | b'\x32' | b'\x38' | b'\x39' | b'\x3c' | b'\x47' | b'\x49' | b'\x4a' | b'\x4b' | b'\x4d' | b'\x4e' | b'\x4f' | b'\x54' | b'\x5b' | b'\x5c' | b'\x5e' | b'\x64' | b'\x65' | b'\x6c' | b'\x73' | b'\x76' | b'\x79' | b'\x83' | b'\x85' | b'\x87' | b'\x88' | b'\x8c' | b'\x90' | b'\x9a' | b'\x9e' | b'\x9f' | b'\xb4' | b'\xb6' | b'\xbe' | b'\xc4' | b'\xc8' | b'\xc9' | b'\xcd' | b'\xd8' | b'\xd9' | b'\xda' | b'\xdc' | b'\xdd' | b'\xde' | b'\xe4' | b'\xe6' | b'\xe9' | b'\xed' | b'\xf1' | b'\xf3' | b'\xf4' | b'\xf5' | b'\xfa' | b'\xfb' | b'\xff' => acc.wrapping_add(2654435769),
            b'\x02' | b'\x0c' | b'\x13' | b'\x16' | b'\x17' | b'\x20' | b'\x21' | b'\x22' | b'\x28' | b'\x29' | b'\x2c' | b'\x2e' | b'\x2f' | b'\x30' | b'\x31' | b'\x3b' | b'\x3f' | b'\x40' | b'\x42' | b'\x43' | b'\x45' | b'\x48' | b'\x4c' | b'\x50' | b'\x51' | b'\x52' | b'\x58' | b'\x59' | b'\x62' | b'\x63' | b'\x69' | b'\x70' | b'\x75' | b'\x77' | b'\x7b' | b'\x81' | b'\x84' | b'\x89' | b'\x8d' | b'\x91' | b'\x93' | b'\x95' | b'\x97' | b'\x9b' | b'\xa3' | b'\xa4' | b'\xa6' | b'\xa7' | b'\xaa' | b'\xab' | b'\xaf' | b'\xb5' | b'\xb8' | b'\xb9' | b'\xba' | b'\xc1' | b'\xc7' | b'\xcb' | b'\xd4' | b'\xd5' | b'\xe0' | b'\xe8' | b'\xf6' | b'\xf9' => acc ^ 33686018,
            b'\x01' | b'\x03' | b'\x05' | b'\x09' | b'\x0b' | b'\x0d' | b'\x0e' | b'\x12' | b'\x14' | b'\x15' | b'\x18' | b'\x19' | b'\x1c' | b'\x23' | b'\x25' | b'\x27' | b'\x2d' | b'\x34' | b'\x3a' | b'\x3d' | b'\x56' | b'\x57' | b'\x5f' | b'\x60' | b'\x61' | b'\x6b' | b'\x6d' | b'\x71' | b'\x74' | b'\x7a' | b'\x7d' | b'\x7e' | b'\x80' | b'\x82' | b'\x86' | b'\x8a' | b'\x8f' | b'\x94' | b'\x98' | b'\x99' | b'\x9c' | b'\x9d' | b'\xa5' | b'\xa8' | b'\xad' | b'\xae' | b'\xb2' | b'\xbc' | b'\xbd' | b'\xbf' | b'\xc3' | b'\xc5' | b'\xca' | b'\xcc' | b'\xce' | b'\xd0' | b'\xd1' | b'\xd3' | b'\xd7' | b'\xdf' | b'\xe2' | b'\xec' | b'\xef' | b'\xf7' => acc.rotate_left(3),
            _ => acc.wrapping_mul(9),
        };
    }
    acc
}

#[inline(never)]
pub fn match_byte_scattered_16(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match_byte! { byte,
            b'\x07' | b'\x24' | b'\x26' | b'\x38' | b'\x39' | b'\x4b' | b'\x4e' | b'\x64' | b'\x79' | b'\x8c' | b'\x9e' | b'\xc4' | b'\xc8' | b'\xda' | b'\xf1' | b'\xf5' => acc.wrapping_add(2654435769),
            b'\x02' | b'\x0c' | b'\x28' | b'\x2e' | b'\x31' | b'\x42' | b'\x69' | b'\x84' | b'\x89' | b'\xa7' | b'\xaa' | b'\xab' | b'\xb5' | b'\xcb' | b'\xd4' | b'\xe8' => acc ^ 33686018,
            b'\x05' | b'\x0b' | b'\x14' | b'\x27' | b'\x2d' | b'\x3a' | b'\x60' | b'\x61' | b'\x6d' | b'\x74' | b'\x7a' | b'\x9c' | b'\x9d' | b'\xa5' | b'\xc5' | b'\xe2' => acc.rotate_left(3),
            b'\x1b' | b'\x2a' | b'\x35' | b'\x44' | b'\x55' | b'\x5d' | b'\x68' | b'\x7c' | b'\x7f' | b'\xa9' | b'\xac' | b'\xb3' | b'\xd6' | b'\xee' | b'\xf0' | b'\xfe' => acc.wrapping_mul(9),
            b'\x00' | b'\x11' | b'\x32' | b'\x4a' | b'\x5e' | b'\x65' | b'\x6c' | b'\x73' | b'\x85' | b'\x90' | b'\x9f' | b'\xb6' | b'\xbe' | b'\xcd' | b'\xed' | b'\xf3' => acc.wrapping_add(2654435773),
            b'\x13' | b'\x16' | b'\x20' | b'\x40' | b'\x48' | b'\x58' | b'\x62' | b'\x75' | b'\x77' | b'\x8d' | b'\xa6' | b'\xaf' | b'\xc1' | b'\xc7' | b'\xd5' | b'\xf9' => acc ^ 101058054,
            b'\x15' | b'\x19' | b'\x57' | b'\x6b' | b'\x7d' | b'\x80' | b'\x86' | b'\x8a' | b'\xad' | b'\xb2' | b'\xbd' | b'\xc3' | b'\xd1' | b'\xd7' | b'\xef' | b'\xf7' => acc.rotate_left(7),
            b'\x0f' | b'\x2b' | b'\x33' | b'\x36' | b'\x41' | b'\x53' | b'\x67' | b'\x72' | b'\x78' | b'\x8b' | b'\xa0' | b'\xc2' | b'\xcf' | b'\xe3' | b'\xe5' | b'\xf8' => acc.wrapping_mul(17),
            b'\x04' | b'\x08' | b'\x1a' | b'\x4d' | b'\x76' | b'\x87' | b'\x88' | b'\xd8' | b'\xdc' | b'\xdd' | b'\xde' | b'\xe4' | b'\xe6' | b'\xfa' | b'\xfb' | b'\xff' => acc.wrapping_add(2654435761),
            b'\x21' | b'\x29' | b'\x2c' | b'\x3b' | b'\x4c' | b'\x70' | b'\x93' | b'\x95' | b'\x97' | b'\x9b' | b'\xa4' | b'\xb8' | b'\xb9' | b'\xba' | b'\xe0' | b'\xf6' => acc ^ 168430090,
            b'\x03' | b'\x09' | b'\x0e' | b'\x12' | b'\x18' | b'\x23' | b'\x34' | b'\x56' | b'\x71' | b'\x7e' | b'\x8f' | b'\x98' | b'\xbf' | b'\xca' | b'\xcc' | b'\xd0' => acc.rotate_left(11),
            b'\x06' | b'\x3e' | b'\x66' | b'\x6f' | b'\x8e' | b'\x92' | b'\xa1' | b'\xa2' | b'\xb0' | b'\xc0' | b'\xd2' | b'\xdb' | b'\xea' | b'\xeb' | b'\xf2' | b'\xfd' => acc.wrapping_mul(25),
            b'\x0a' | b'\x1e' | b'\x3c' | b'\x47' | b'\x49' | b'\x4f' | b'\x54' | b'\x5b' | b'\x5c' | b'\x83' | b'\x9a' | b'\xb4' | b'\xc9' | b'\xd9' | b'\xe9' | b'\xf4' => acc.wrapping_add(2654435765),
            b'\x17' | b'\x22' | b'\x2f' | b'\x30' | b'\x3f' | b'\x43' | b'\x45' | b'\x50' | b'\x51' | b'\x52' | b'\x59' | b'\x63' | b'\x7b' | b'\x81' | b'\x91' | b'\xa3' => acc ^ 235802126,
            b'\x01' | b'\x0d' | b'\x1c' | b'\x25' | b'\x3d' | b'\x5f' | b'\x82' | b'\x94' | b'\x99' | b'\xa8' | b'\xae' | b'\xbc' | b'\xce' | b'\xd3' | b'\xdf' | b'\xec' => acc.rotate_left(15),
            _ => acc.wrapping_mul(33),
        };
    }
    acc
}

#[inline(never)]
pub fn plain_match_scattered_16(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match byte {
            b'\x07' | b'\x24' | b'\x26' | b'\x38' | b'\x39' | b'\x4b' | b'\x4e' | b'\x64' | b'\x79' | b'\x8c' | b'\x9e' | b'\xc4' | b'\xc8' | b'\xda' | b'\xf1' | b'\xf5' => acc.wrapping_add(2654435769),
            b'\x02' | b'\x0c' | b'\x28' | b'\x2e' | b'\x31' | b'\x42' | b'\x69' | b'\x84' | b'\x89' | b'\xa7' | b'\xaa' | b'\xab' | b'\xb5' | b'\xcb' | b'\xd4' | b'\xe8' => acc ^ 33686018,
            b'\x05' | b'\x0b' | b'\x14' | b'\x27' | b'\x2d' | b'\x3a' | b'\x60' | b'\x61' | b'\x6d' | b'\x74' | b'\x7a' | b'\x9c' | b'\x9d' | b'\xa5' | b'\xc5' | b'\xe2' => acc.rotate_left(3),
            b'\x1b' | b'\x2a' | b'\x35' | b'\x44' | b'\x55' | b'\x5d' | b'\x68' | b'\x7c' | b'\x7f' | b'\xa9' | b'\xac' | b'\xb3' | b'\xd6' | b'\xee' | b'\xf0' | b'\xfe' => acc.wrapping_mul(9),
            b'\x00' | b'\x11' | b'\x32' | b'\x4a' | b'\x5e' | b'\x65' | b'\x6c' | b'\x73' | b'\x85' | b'\x90' | b'\x9f' | b'\xb6' | b'\xbe' | b'\xcd' | b'\xed' | b'\xf3' => acc.wrapping_add(2654435773),
            b'\x13' | b'\x16' | b'\x20' | b'\x40' | b'\x48' | b'\x58' | b'\x62' | b'\x75' | b'\x77' | b'\x8d' | b'\xa6' | b'\xaf' | b'\xc1' | b'\xc7' | b'\xd5' | b'\xf9' => acc ^ 101058054,
            b'\x15' | b'\x19' | b'\x57' | b'\x6b' | b'\x7d' | b'\x80' | b'\x86' | b'\x8a' | b'\xad' | b'\xb2' | b'\xbd' | b'\xc3' | b'\xd1' | b'\xd7' | b'\xef' | b'\xf7' => acc.rotate_left(7),
            b'\x0f' | b'\x2b' | b'\x33' | b'\x36' | b'\x41' | b'\x53' | b'\x67' | b'\x72' | b'\x78' | b'\x8b' | b'\xa0' | b'\xc2' | b'\xcf' | b'\xe3' | b'\xe5' | b'\xf8' => acc.wrapping_mul(17),
            b'\x04' | b'\x08' | b'\x1a' | b'\x4d' | b'\x76' | b'\x87' | b'\x88' | b'\xd8' | b'\xdc' | b'\xdd' | b'\xde' | b'\xe4' | b'\xe6' | b'\xfa' | b'\xfb' | b'\xff' => acc.wrapping_add(2654435761),
            b'\x21' | b'\x29' | b'\x2c' | b'\x3b' | b'\x4c' | b'\x70' | b'\x93' | b'\x95' | b'\x97' | b'\x9b' | b'\xa4' | b'\xb8' | b'\xb9' | b'\xba' | b'\xe0' | b'\xf6' => acc ^ 168430090,
            b'\x03' | b'\x09' | b'\x0e' | b'\x12' | b'\x18' | b'\x23' | b'\x34' | b'\x56' | b'\x71' | b'\x7e' | b'\x8f' | b'\x98' | b'\xbf' | b'\xca' | b'\xcc' | b'\xd0' => acc.rotate_left(11),
            b'\x06' | b'\x3e' | b'\x66' | b'\x6f' | b'\x8e' | b'\x92' | b'\xa1' | b'\xa2' | b'\xb0' | b'\xc0' | b'\xd2' | b'\xdb' | b'\xea' | b'\xeb' | b'\xf2' | b'\xfd' => acc.wrapping_mul(25),
            b'\x0a' | b'\x1e' | b'\x3c' | b'\x47' | b'\x49' | b'\x4f' | b'\x54' | b'\x5b' | b'\x5c' | b'\x83' | b'\x9a' | b'\xb4' | b'\xc9' | b'\xd9' | b'\xe9' | b'\xf4' => acc.wrapping_add(2654435765),
            b'\x17' | b'\x22' | b'\x2f' | b'\x30' | b'\x3f' | b'\x43' | b'\x45' | b'\x50' | b'\x51' | b'\x52' | b'\x59' | b'\x63' | b'\x7b' | b'\x81' | b'\x91' | b'\xa3' => acc ^ 235802126,
            b'\x01' | b'\x0d' | b'\x1c' | b'\x25' | b'\x3d' | b'\x5f' | b'\x82' | b'\x94' | b'\x99' | b'\xa8' | b'\xae' | b'\xbc' | b'\xce' | b'\xd3' | b'\xdf' | b'\xec' => acc.rotate_left(15),
            _ => acc.wrapping_mul(33),
        };
    }
    acc
}

#[inline(never)]
pub fn match_byte_scattered_64(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match_byte! { byte,
            b'\x64' | b'\x8c' | b'\xda' | b'\xf1' => acc.wrapping_add(2654435769),
            b'\x0c' | b'\x28' | b'\xaa' | b'\xd4' => acc ^ 33686018,
            b'\x05' | b'\x7a' | b'\xc5' | b'\xe2' => acc.rotate_left(3),
            b'\x2a' | b'\x35' | b'\x5d' | b'\xf0' => acc.wrapping_mul(9),
            b'\x32' | b'\x4a' | b'\x6c' | b'\xf3' => acc.wrapping_add(2654435773),
            b'\x62' | b'\x75' | b'\xaf' | b'\xf9' => acc ^ 101058054,
            b'\x19' | b'\x86' | b'\xd1' | b'\xd7' => acc.rotate_left(7),
            b'\x2b' | b'\xc2' | b'\xcf' | b'\xf8' => acc.wrapping_mul(17),
            b'\x04' | b'\x4d' | b'\xdd' | b'\xe4' => acc.wrapping_add(2654435761),
            b'\x21' | b'\x2c' | b'\x95' | b'\xb9' => acc ^ 168430090,
            b'\x23' | b'\x34' | b'\x98' | b'\xd0' => acc.rotate_left(11),
            b'\xb0' | b'\xc0' | b'\xdb' | b'\xeb' => acc.wrapping_mul(25),
            b'\x1e' | b'\x83' | b'\xd9' | b'\xe9' => acc.wrapping_add(2654435765),
            b'\x17' | b'\x45' | b'\x59' | b'\x81' => acc ^ 235802126,
            b'\x01' | b'\x25' | b'\x94' | b'\xbc' => acc.rotate_left(15),
            b'\x1f' | b'\x46' | b'\x96' | b'\xb1' => acc.wrapping_mul(33),
            b'\x79' | b'\x9e' | b'\xc4' | b'\xf5' => acc.wrapping_add(2654435753),
            b'\x84' | b'\xa7' | b'\xcb' | b'\xe8' => acc ^ 303174162,
            b'\x61' | b'\x6d' | b'\x74' | b'\x9d' => acc.rotate_left(19),
            b'\x7c' | b'\xa9' | b'\xb3' | b'\xfe' => acc.wrapping_mul(41),
            b'\x00' | b'\x65' | b'\x73' | b'\x9f' => acc.wrapping_add(2654435757),
            b'\x13' | b'\x20' | b'\xc7' | b'\xd5' => acc ^ 370546198,
            b'\x15' | b'\x57' | b'\x8a' | b'\xc3' => acc.rotate_left(23),
            b'\x33' | b'\x53' | b'\x67' | b'\x8b' => acc.wrapping_mul(49),
            b'\x1a' | b'\xd8' | b'\xdc' | b'\xfb' => acc.wrapping_add(2654435745),
            b'\x3b' | b'\x70' | b'\xe0' | b'\xf6' => acc ^ 437918234,
            b'\x0e' | b'\x8f' | b'\xca' | b'\xcc' => acc.rotate_left(27),
            b'\x3e' | b'\x6f' | b'\xa2' | b'\xf2' => acc.wrapping_mul(57),
            b'\x4f' | b'\x5c' | b'\x9a' | b'\xb4' => acc.wrapping_add(2654435749),
            b'\x2f' | b'\x30' | b'\x50' | b'\xa3' => acc ^ 505290270,
            b'\x82' | b'\xae' | b'\xce' | b'\xd3' => acc.rotate_left(31),
            b'\x37' | b'\x6a' | b'\x6e' | b'\xb7' => acc.wrapping_mul(65),
            b'\x24' | b'\x38' | b'\x39' | b'\x4b' => acc.wrapping_add(2654435737),
            b'\x2e' | b'\x31' | b'\x69' | b'\xab' => acc ^ 572662306,
            b'\x14' | b'\x27' | b'\x3a' | b'\x9c' => acc.rotate_left(35),
            b'\x44' | b'\x7f' | b'\xac' | b'\xd6' => acc.wrapping_mul(73),
            b'\x85' | b'\x90' | b'\xbe' | b'\xed' => acc.wrapping_add(2654435741),
            b'\x77' | b'\x8d' | b'\xa6' | b'\xc1' => acc ^ 640034342,
            b'\x7d' | b'\x80' | b'\xbd' | b'\xef' => acc.rotate_left(39),
            b'\x41' | b'\x78' | b'\xa0' | b'\xe3' => acc.wrapping_mul(81),
            b'\x87' | b'\xde' | b'\xe6' | b'\xff' => acc.wrapping_add(2654435729),
            b'\x29' | b'\x97' | b'\x9b' | b'\xb8' => acc ^ 707406378,
            b'\x12' | b'\x56' | b'\x71' | b'\x7e' => acc.rotate_left(43),
            b'\x06' | b'\x92' | b'\xa1' | b'\xea' => acc.wrapping_mul(89),
            b'\x3c' | b'\x47' | b'\x49' | b'\xf4' => acc.wrapping_add(2654435733),
            b'\x43' | b'\x51' | b'\x63' | b'\x7b' => acc ^ 774778414,
            b'\x0d' | b'\x1c' | b'\x3d' | b'\xdf' => acc.rotate_left(47),
            b'\x10' | b'\x5a' | b'\xe1' | b'\xfc' => acc.wrapping_mul(97),
            b'\x07' | b'\x26' | b'\x4e' | b'\xc8' => acc.wrapping_add(2654435721),
            b'\x02' | b'\x42' | b'\x89' | b'\xb5' => acc ^ 842150450,
            b'\x0b' | b'\x2d' | b'\x60' | b'\xa5' => acc.rotate_left(51),
            b'\x1b' | b'\x55' | b'\x68' | b'\xee' => acc.wrapping_mul(105),
            b'\x11' | b'\x5e' | b'\xb6' | b'\xcd' => acc.wrapping_add(2654435725),
            b'\x16' | b'\x40' | b'\x48' | b'\x58' => acc ^ 909522486,
            b'\x6b' | b'\xad' | b'\xb2' | b'\xf7' => acc.rotate_left(55),
            b'\x0f' | b'\x36' | b'\x72' | b'\xe5' => acc.wrapping_mul(113),
            b'\x08' | b'\x76' | b'\x88' | b'\xfa' => acc.wrapping_add(2654435713),
            b'\x4c' | b'\x93' | b'\xa4' | b'\xba' => acc ^ 976894522,
            b'\x03' | b'\x09' | b'\x18' | b'\xbf' => acc.rotate_left(59),
            b'\x66' | b'\x8e' | b'\xd2' | b'\xfd' => acc.wrapping_mul(121),
            b'\x0a' | b'\x54' | b'\x5b' | b'\xc9' => acc.wrapping_add(2654435717),
            b'\x22' | b'\x3f' | b'\x52' | b'\x91' => acc ^ 1044266558,
            b'\x5f' | b'\x99' | b'\xa8' | b'\xec' => acc.rotate_left(63),
            _ => acc.wrapping_mul(129),
        };
    }
    acc
}

#[inline(never)]
pub fn plain_match_scattered_64(input: &[u8]) -> u64 {
    let mut acc = 0u64;
    for &byte in input {
        acc = match byte {
            b'\x64' | b'\x8c' | b'\xda' | b'\xf1' => acc.wrapping_add(2654435769),
            b'\x0c' | b'\x28' | b'\xaa' | b'\xd4' => acc ^ 33686018,
            b'\x05' | b'\x7a' | b'\xc5' | b'\xe2' => acc.rotate_left(3),
            b'\x2a' | b'\x35' | b'\x5d' | b'\xf0' => acc.wrapping_mul(9),
            b'\x32' | b'\x4a' | b'\x6c' | b'\xf3' => acc.wrapping_add(2654435773),
            b'\x62' | b'\x75' | b'\xaf' | b'\xf9' => acc ^ 101058054,
            b'\x19' | b'\x86' | b'\xd1' | b'\xd7' => acc.rotate_left(7),
            b'\x2b' | b'\xc2' | b'\xcf' | b'\xf8' => acc.wrapping_mul(17),
            b'\x04' | b'\x4d' | b'\xdd' | b'\xe4' => acc.wrapping_add(2654435761),
            b'\x21' | b'\x2c' | b'\x95' | b'\xb9' => acc ^ 168430090,
            b'\x23' | b'\x34' | b'\x98' | b'\xd0' => acc.rotate_left(11),
            b'\xb0' | b'\xc0' | b'\xdb' | b'\xeb' => acc.wrapping_mul(25),
            b'\x1e' | b'\x83' | b'\xd9' | b'\xe9' => acc.wrapping_add(2654435765),
            b'\x17' | b'\x45' | b'\x59' | b'\x81' => acc ^ 235802126,
            b'\x01' | b'\x25' | b'\x94' | b'\xbc' => acc.rotate_left(15),
            b'\x1f' | b'\x46' | b'\x96' | b'\xb1' => acc.wrapping_mul(33),
            b'\x79' | b'\x9e' | b'\xc4' | b'\xf5' => acc.wrapping_add(2654435753),
            b'\x84' | b'\xa7' | b'\xcb' | b'\xe8' => acc ^ 303174162,
            b'\x61' | b'\x6d' | b'\x74' | b'\x9d' => acc.rotate_left(19),
            b'\x7c' | b'\xa9' | b'\xb3' | b'\xfe' => acc.wrapping_mul(41),
            b'\x00' | b'\x65' | b'\x73' | b'\x9f' => acc.wrapping_add(2654435757),
            b'\x13' | b'\x20' | b'\xc7' | b'\xd5' => acc ^ 370546198,
            b'\x15' | b'\x57' | b'\x8a' | b'\xc3' => acc.rotate_left(23),
            b'\x33' | b'\x53' | b'\x67' | b'\x8b' => acc.wrapping_mul(49),
            b'\x1a' | b'\xd8' | b'\xdc' | b'\xfb' => acc.wrapping_add(2654435745),
            b'\x3b' | b'\x70' | b'\xe0' | b'\xf6' => acc ^ 437918234,
            b'\x0e' | b'\x8f' | b'\xca' | b'\xcc' => acc.rotate_left(27),
            b'\x3e' | b'\x6f' | b'\xa2' | b'\xf2' => acc.wrapping_mul(57),
            b'\x4f' | b'\x5c' | b'\x9a' | b'\xb4' => acc.wrapping_add(2654435749),
            b'\x2f' | b'\x30' | b'\x50' | b'\xa3' => acc ^ 505290270,
            b'\x82' | b'\xae' | b'\xce' | b'\xd3' => acc.rotate_left(31),
            b'\x37' | b'\x6a' | b'\x6e' | b'\xb7' => acc.wrapping_mul(65),
            b'\x24' | b'\x38' | b'\x39' | b'\x4b' => acc.wrapping_add(2654435737),
            b'\x2e' | b'\x31' | b'\x69' | b'\xab' => acc ^ 572662306,
            b'\x14' | b'\x27' | b'\x3a' | b'\x9c' => acc.rotate_left(35),
            b'\x44' | b'\x7f' | b'\xac' | b'\xd6' => acc.wrapping_mul(73),
            b'\x85' | b'\x90' | b'\xbe' | b'\xed' => acc.wrapping_add(2654435741),
            b'\x77' | b'\x8d' | b'\xa6' | b'\xc1' => acc ^ 640034342,
            b'\x7d' | b'\x80' | b'\xbd' | b'\xef' => acc.rotate_left(39),
            b'\x41' | b'\x78' | b'\xa0' | b'\xe3' => acc.wrapping_mul(81),
            b'\x87' | b'\xde' | b'\xe6' | b'\xff' => acc.wrapping_add(2654435729),
            b'\x29' | b'\x97' | b'\x9b' | b'\xb8' => acc ^ 707406378,
            b'\x12' | b'\x56' | b'\x71' | b'\x7e' => acc.rotate_left(43),
            b'\x06' | b'\x92' | b'\xa1' | b'\xea' => acc.wrapping_mul(89),
            b'\x3c' | b'\x47' | b'\x49' | b'\xf4' => acc.wrapping_add(2654435733),
            b'\x43' | b'\x51' | b'\x63' | b'\x7b' => acc ^ 774778414,
            b'\x0d' | b'\x1c' | b'\x3d' | b'\xdf' => acc.rotate_left(47),
            b'\x10' | b'\x5a' | b'\xe1' | b'\xfc' => acc.wrapping_mul(97),
            b'\x07' | b'\x26' | b'\x4e' | b'\xc8' => acc.wrapping_add(2654435721),
            b'\x02' | b'\x42' | b'\x89' | b'\xb5' => acc ^ 842150450,
            b'\x0b' | b'\x2d' | b'\x60' | b'\xa5' => acc.rotate_left(51),
            b'\x1b' | b'\x55' | b'\x68' | b'\xee' => acc.wrapping_mul(105),
            b'\x11' | b'\x5e' | b'\xb6' | b'\xcd' => acc.wrapping_add(2654435725),
            b'\x16' | b'\x40' | b'\x48' | b'\x58' => acc ^ 909522486,
            b'\x6b' | b'\xad' | b'\xb2' | b'\xf7' => acc.rotate_left(55),
            b'\x0f' | b'\x36' | b'\x72' | b'\xe5' => acc.wrapping_mul(113),
            b'\x08' | b'\x76' | b'\x88' | b'\xfa' => acc.wrapping_add(2654435713),
            b'\x4c' | b'\x93' | b'\xa4' | b'\xba' => acc ^ 976894522,
            b'\x03' | b'\x09' | b'\x18' | b'\xbf' => acc.rotate_left(59),
            b'\x66' | b'\x8e' | b'\xd2' | b'\xfd' => acc.wrapping_mul(121),
            b'\x0a' | b'\x54' | b'\x5b' | b'\xc9' => acc.wrapping_add(2654435717),
            b'\x22' | b'\x3f' | b'\x52' | b'\x91' => acc ^ 1044266558,
            b'\x5f' | b'\x99' | b'\xa8' | b'\xec' => acc.rotate_left(63),
            _ => acc.wrapping_mul(129),
        };
    }
    acc
}
