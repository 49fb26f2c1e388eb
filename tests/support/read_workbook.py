#!/usr/bin/python3
"""Prints what a spreadsheet program reads from an xlsx file, as JSON: per sheet its direction, frozen cell,
column widths and every cell's value, type, number format and weight."""
import json
import sys

import openpyxl


def cell_of(cell):
    return {
        "value": cell.value,
        "type": cell.data_type,
        "format": cell.number_format,
        "bold": bool(cell.font.b),
    }


def sheet_of(sheet):
    widths = {}
    for dimension in sheet.column_dimensions.values():
        if dimension.customWidth:
            for column in range(dimension.min, dimension.max + 1):
                widths[str(column)] = dimension.width
    return {
        "title": sheet.title,
        "rightToLeft": bool(sheet.sheet_view.rightToLeft),
        "frozen": sheet.freeze_panes,
        "widths": widths,
        "rows": [[cell_of(cell) for cell in row] for row in sheet.iter_rows()],
    }


def main(path):
    book = openpyxl.load_workbook(path)
    json.dump({"sheets": [sheet_of(sheet) for sheet in book.worksheets]}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
