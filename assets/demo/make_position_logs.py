#!/usr/bin/env python3
"""Writes the demo's NMEA position logs: three minutes of fixes, one every ten seconds, on a small circle."""
import math

def degrees_minutes(value, width):
    whole = int(abs(value))
    minutes = (abs(value) - whole) * 60
    return f"{whole:0{width}d}{minutes:07.4f}"

def sentence(body):
    checksum = 0
    for c in body:
        checksum ^= ord(c)
    return f"${body}*{checksum:02X}\r\n"

def write_log(path, centre_lat, centre_lon, radius_m):
    lines = []
    for i in range(19):
        angle = 2 * math.pi * i / 18
        lat = centre_lat + radius_m * math.sin(angle) / 111_320
        lon = centre_lon + radius_m * math.cos(angle) / (111_320 * math.cos(math.radians(centre_lat)))
        seconds = 9 * 3600 + i * 10
        clock = f"{seconds // 3600:02d}{seconds % 3600 // 60:02d}{seconds % 60:02d}.00"
        la, lo = degrees_minutes(lat, 2), degrees_minutes(lon, 3)
        lines.append(sentence(f"GPGGA,{clock},{la},N,{lo},E,1,09,0.8,41.0,M,,M,,"))
        lines.append(sentence(f"GPRMC,{clock},A,{la},N,{lo},E,000.4,000.0,010126,,,A"))
    with open(path, "w", encoding="ascii", newline="") as out:
        out.writelines(lines)

# Inside the main branch's 150 m fence (centre 33.3152, 44.3661), and about 1.4 km north-west of it.
write_log("position_inside_branch.nmea", 33.3152, 44.3661, 30)
write_log("position_outside_branch.nmea", 33.3260, 44.3560, 30)
