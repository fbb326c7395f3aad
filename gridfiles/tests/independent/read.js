// Reads a .puz or an .xd file with a reader written by other people and
// prints what it found, as one JSON object:
//   {grid: ["CAB.S", ...], title, author, copyright, notes,
//    across: {"1": "clue"}, down: {...}, errors: [...]}
//
// usage: node read.js puz|xd FILE
"use strict";
const fs = require("fs");

function readPuz(bytes) {
    // puzjs says what it does on stdout; only our JSON goes there.
    const log = console.log;
    console.log = () => {};
    let puzzle;
    try {
        puzzle = require("puzjs").decode(bytes);
    } finally {
        console.log = log;
    }
    const clues = (list) => {
        const byNumber = {};
        list.forEach((clue, number) => {
            if (clue !== undefined)
                byNumber[number] = clue;
        });
        return byNumber;
    };
    return {
        grid: puzzle.grid.map((row) => row.join("")),
        title: puzzle.meta.title,
        author: puzzle.meta.author,
        copyright: puzzle.meta.copyright,
        notes: puzzle.meta.description,
        across: clues(puzzle.clues.across),
        down: clues(puzzle.clues.down),
        errors: [],
    };
}

function readXd(text) {
    const crossword = require("xd-crossword-tools-parser").xdToJSON(text);
    const clues = (list) => {
        const byNumber = {};
        for (const clue of list)
            byNumber[clue.number] = clue.body + " ~ " + clue.answer;
        return byNumber;
    };
    return {
        grid: crossword.tiles.map((row) =>
            row.map((tile) => (tile.type === "letter" ? tile.letter : ".")).join("")),
        title: crossword.meta.title,
        author: crossword.meta.author,
        copyright: crossword.meta.copyright,
        notes: crossword.notes,
        across: clues(crossword.clues.across),
        down: clues(crossword.clues.down),
        errors: crossword.report.errors.map((e) => e.message),
    };
}

const [format, file] = process.argv.slice(2);
const bytes = fs.readFileSync(file);
const found = format === "puz" ? readPuz(new Uint8Array(bytes)) : readXd(bytes.toString("utf8"));
process.stdout.write(JSON.stringify(found) + "\n");
