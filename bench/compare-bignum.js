// Side-by-side timing of our big numbers and break_infinity.js; started by bench/compare-bignum.
//   node compare-bignum.js run <bench-binary> <cpu> <runs> <module-dir>   drives both sides, prints the table
//   node compare-bignum.js measure <module-dir>                             times break_infinity.js, prints JSON
'use strict';
const { execFileSync } = require('child_process');
const path = require('path');

const VALUES = 65536; // distinct operands, as in bench/core (V8 caches number-to-string results)
const MASK = VALUES - 1;
const GROUPS = [
    { iterations: 1 << 22, ops: ['Add', 'Subtract', 'Multiply', 'Divide', 'Less', 'GreaterOrEqual'] },
    { iterations: 1 << 16, ops: ['Pow100'] },
    { iterations: 1 << 20, ops: ['ToString'] },
];
// Goal per operation: at least this many times faster than break_infinity.js. Pow100 is ours computed
// as 99 dependent rounded multiplications by definition, so it is held to the time of 99 of our own
// multiplications in the same run instead.
const GOALS = {
    Add: { ratio: 5 }, Subtract: { ratio: 5 }, Multiply: { ratio: 5 }, Divide: { ratio: 5 },
    Less: { ratio: 1.5 }, GreaterOrEqual: { ratio: 1.5 }, ToString: { ratio: 2 },
    Pow100: { steps: 99, of: 'Multiply' },
};
// Passes run before the timed one: V8 is still optimising during the first two (later passes ran
// 10-20 % faster, Pow up to 35 %).
const WARM_UP_PASSES = 2;
const PREFIX = ['K', 'M', 'B', 'T', 'aa', 'ab', 'ac', 'ad', 'ae', 'af', 'ag', 'ah', 'ai', 'aj', 'ak', 'al',
    'am', 'an', 'ao', 'ap', 'aq', 'ar', 'as', 'at', 'au', 'av', 'aw', 'ax', 'ay', 'az', 'ba', 'bb', 'bc',
    'bd', 'be', 'bf', 'bg', 'bh', 'bi', 'bj', 'bk', 'bl', 'bm', 'bn', 'bo', 'bp', 'bq'];

// The same Numerical Recipes LCG as bench/core, so both sides see identical operands.
function lcg(seed) {
    let state = seed >>> 0;
    const next = () => (state = (Math.imul(state, 1664525) + 1013904223) >>> 0);
    return { mantissa: () => 1 + (next() % 900000000) / 1e8, order: (count) => next() % count };
}

// Mantissas and orders as bench/core draws them.
function fields(seed, orders) {
    const random = lcg(seed);
    const out = [];
    for (let i = 0; i < VALUES; ++i) {
        const m = random.mantissa();
        out.push({ m, o: random.order(orders) });
    }
    return out;
}
const decimals = (Decimal, list) => list.map((f) => Decimal.fromMantissaExponent(f.m, f.o));
const operands = (Decimal, seed, orders) => decimals(Decimal, fields(seed, orders));

// The pairs of seeds 1 and 2 with the larger first (by order, then mantissa), as bench/core orders them for
// Subtract: every difference then reaches the aligned subtraction, not our cheap "result is zero" path.
function largerFirst(Decimal) {
    const left = fields(1, 20);
    const right = fields(2, 20);
    for (let i = 0; i < VALUES; ++i) {
        const [a, b] = [left[i], right[i]];
        if (b.o > a.o || (b.o === a.o && b.m > a.m)) [left[i], right[i]] = [b, a];
    }
    return [decimals(Decimal, left), decimals(Decimal, right)];
}

// ToString on this side: break_infinity.js has no display format of ours, so the loop runs a port of our
// display text (suffixes, "N0" with comma grouping, the three thousands of a unit after a comma as in
// 1,500K, the " e" form past the table) on break_infinity's mantissa and exponent, built with toFixed and
// string concatenation.
function grouped(digits) {
    let out = '';
    for (let i = 0; i < digits.length; ++i) {
        if (i > 0 && (digits.length - i) % 3 === 0) out += ',';
        out += digits[i];
    }
    return out;
}
const n0 = (x) => grouped(x.toFixed(0));
function thousands(x) {
    const text = x.toFixed(3);
    const point = text.length - 4;
    return grouped(text.slice(0, point)) + ',' + text.slice(point + 1);
}
function displayText(d) {
    const m = d.mantissa;
    const o = d.exponent;
    if (o < 5) return n0(m * Math.pow(10, o));
    const k = o % 3;
    const q = Math.trunc(o / 3);
    const i = k === 2 ? q - 1 : q - 2;
    if (i < PREFIX.length) return (k === 2 ? n0(m * 100) : k === 0 ? thousands(m) : thousands(m * 10)) + PREFIX[i];
    return n0(m * 1000) + ' e' + (o - 3);
}

function measure(moduleDir) {
    const Decimal = require(path.join(moduleDir, 'node_modules', 'break_infinity.js'));
    const a = operands(Decimal, 1, 20);
    const b = operands(Decimal, 2, 20);
    const [big, small] = largerFirst(Decimal);
    const shown = operands(Decimal, 3, 151);
    const loops = {
        Add: (n) => { let s = 0; for (let i = 0; i < n; ++i) s += a[i & MASK].add(b[i & MASK]).mantissa; return s; },
        Subtract: (n) => { let s = 0; for (let i = 0; i < n; ++i) s += big[i & MASK].sub(small[i & MASK]).mantissa; return s; },
        Multiply: (n) => { let s = 0; for (let i = 0; i < n; ++i) s += a[i & MASK].mul(b[i & MASK]).mantissa; return s; },
        Divide: (n) => { let s = 0; for (let i = 0; i < n; ++i) s += a[i & MASK].div(b[i & MASK]).mantissa; return s; },
        Less: (n) => { let s = 0; for (let i = 0; i < n; ++i) s += a[i & MASK].lt(b[i & MASK]) ? 1 : 0; return s; },
        GreaterOrEqual: (n) => { let s = 0; for (let i = 0; i < n; ++i) s += a[i & MASK].gte(b[i & MASK]) ? 1 : 0; return s; },
        Pow100: (n) => { let s = 0; for (let i = 0; i < n; ++i) s += a[i & MASK].pow(100).mantissa; return s; },
        ToString: (n) => { let s = 0; for (let i = 0; i < n; ++i) s += displayText(shown[i & MASK]).length; return s; },
    };
    const result = {};
    let sink = 0;
    for (const group of GROUPS) {
        for (const op of group.ops) {
            for (let pass = 0; pass < WARM_UP_PASSES; ++pass) sink += loops[op](group.iterations);
            // CPU time, as on our side: a busy machine's waits are no one's cost.
            const start = process.cpuUsage();
            sink += loops[op](group.iterations);
            const used = process.cpuUsage(start);
            result[op] = ((used.user + used.system) * 1000) / group.iterations;
        }
    }
    result.sink = sink; // results stay live
    process.stdout.write(JSON.stringify(result));
}

function ours(binary, cpu, group) {
    const filter = '^(' + group.ops.join('|') + ')(/|$)';
    const out = execFileSync('taskset', ['-c', cpu, binary, '--iterations=' + group.iterations,
        '--benchmark_filter=' + filter, '--benchmark_format=json'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    const times = {};
    for (const bench of JSON.parse(out).benchmarks) {
        const scale = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 }[bench.time_unit];
        times[bench.name.split('/')[0]] = bench.cpu_time * scale;
    }
    return times;
}

const median = (xs) => [...xs].sort((x, y) => x - y)[Math.floor(xs.length / 2)];
const format = (ns) => ns >= 1000 ? (ns / 1000).toFixed(2) + ' us' : ns.toFixed(1) + ' ns';

function run(binary, cpu, runs, moduleDir) {
    const samples = {};
    const add = (side, times) => {
        for (const [op, ns] of Object.entries(times)) {
            if (op === 'sink') continue;
            ((samples[op] ??= { ours: [], theirs: [] })[side]).push(ns);
        }
    };
    const powAgainstSteps = []; // per run: our Pow100 / (99 of our multiplications)
    for (let r = 0; r < runs; ++r) {
        const run = {};
        for (const group of GROUPS) Object.assign(run, ours(binary, cpu, group));
        add('ours', run);
        powAgainstSteps.push(run.Pow100 / (GOALS.Pow100.steps * run[GOALS.Pow100.of]));
        add('theirs', JSON.parse(execFileSync('taskset', ['-c', cpu, process.execPath, __filename, 'measure', moduleDir],
            { encoding: 'utf8' })));
    }
    const rows = [['operation', 'ours', 'break_infinity.js', 'ratio', 'goal', 'met']];
    let allMet = true;
    for (const group of GROUPS) {
        for (const op of group.ops) {
            const o = median(samples[op].ours);
            const t = median(samples[op].theirs);
            const goal = GOALS[op];
            const steps = median(powAgainstSteps);
            const met = goal.ratio !== undefined ? t / o >= goal.ratio : steps <= 1;
            allMet = allMet && met;
            rows.push([op, format(o), format(t), (t / o).toFixed(2) + 'x',
                goal.ratio !== undefined ? '>= ' + goal.ratio + 'x'
                    : `<= ${goal.steps} x ${goal.of} (${steps.toFixed(2)} of it)`, met ? 'yes' : 'NO']);
        }
    }
    const widths = rows[0].map((_, c) => Math.max(...rows.map((row) => row[c].length)));
    for (const row of rows) console.log(row.map((cell, c) => cell.padEnd(widths[c])).join('  '));
    console.log(`median of ${runs} runs on cpu ${cpu} (CPU time; break_infinity.js after ${WARM_UP_PASSES} warm-up` +
        ` passes); ratio = break_infinity.js time / our time`);
    console.log('Subtract: pairs ordered larger first on both sides; ToString: break_infinity.js side runs a port' +
        ' of our display text on its mantissa and exponent');
    const missed = rows.slice(1).filter((row) => row[5] !== 'yes').map((row) => row[0]);
    console.log(missed.length === 0 ? 'all goals met' : 'goals missed: ' + missed.join(', '));
    process.exitCode = allMet ? 0 : 1;
}

const [mode, ...args] = process.argv.slice(2);
if (mode === 'measure') measure(args[0]);
else if (mode === 'run') run(args[0], args[1], Number(args[2]), args[3]);
else {
    console.error('usage: compare-bignum.js run <bench-binary> <cpu> <runs> <module-dir> | measure <module-dir>');
    process.exitCode = 2;
}
