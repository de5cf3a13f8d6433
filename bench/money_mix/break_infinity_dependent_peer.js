// The peer number library on the dependent money mix of MoneyPeerMix.cpp: the balance of a long game, each
// result feeding the next. The income grows by 1.00001 each round (mul), the balance by the income (add),
// the balance is checked against a price that doubles each time it is reached (lt), and every tenth round
// the balance is put into text (toString). The round runs with one more operation each time: each figure
// is what its operation adds to the round, each run the fastest of three (after a warm-up, so that the
// compiler has settled). Prints the line of break_infinity_peer.js.
//
//   node break_infinity_dependent_peer.js      (beside an npm install of break_infinity.js@2.2.0)
const Decimal = require('break_infinity.js');
const N = 2_000_000;
const growth = new Decimal(1.00001), raise = new Decimal(2);

// One function per run, so that the compiler keeps no shared feedback between them.
function start() {
  return {income: new Decimal(1), balance: new Decimal(0), price: new Decimal(100), reached: 0, textLength: 0};
}
const runs = [
  null,
  (count) => {
    const b = start();
    for (let i = 0; i < count; i++) b.income = b.income.mul(growth);
    return b;
  },
  (count) => {
    const b = start();
    for (let i = 0; i < count; i++) {
      b.income = b.income.mul(growth);
      b.balance = b.balance.add(b.income);
    }
    return b;
  },
  (count) => {
    const b = start();
    for (let i = 0; i < count; i++) {
      b.income = b.income.mul(growth);
      b.balance = b.balance.add(b.income);
      if (!b.balance.lt(b.price)) { b.reached++; b.price = b.price.mul(raise); }
    }
    return b;
  },
  (count) => {
    const b = start();
    let untilText = 10;
    for (let i = 0; i < count; i++) {
      b.income = b.income.mul(growth);
      b.balance = b.balance.add(b.income);
      if (!b.balance.lt(b.price)) { b.reached++; b.price = b.price.mul(raise); }
      if (--untilText === 0) { untilText = 10; b.textLength += b.balance.toString().length; }
    }
    return b;
  },
];

// Nanoseconds a round of the first `operations` takes, the fastest of three runs; the last run's results.
const results = [];
function timed(operations) {
  let best = Infinity;
  for (let k = 0; k < 3; k++) {
    const t0 = process.hrtime.bigint();
    results[operations] = runs[operations](N);
    best = Math.min(best, Number(process.hrtime.bigint() - t0) / N);
  }
  return best;
}
for (let operations = 1; operations <= 4; operations++) runs[operations](N / 10);
const one = timed(1), two = timed(2), three = timed(3), four = timed(4);
const text = results[4];
console.log(`add ${(two - one).toFixed(1)} ns, mul ${one.toFixed(1)} ns, lt ${(three - two).toFixed(1)} ns, ` +
            `toString ${((four - three) * 10).toFixed(1)} ns`, text.balance.toString(), results[1].income.toString(),
            results[3].reached, text.textLength + results[2].reached);
