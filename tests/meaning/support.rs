// What every generated crate holds besides its cases: the log that bodies
// and drops write to, and the comparison of both forms over all 256 bytes.
// Not compiled with the tests: the harness pastes it into each crate.
thread_local!(static LOG: std::cell::RefCell<String> = std::cell::RefCell::new(String::new()));

pub fn log(entry: &str) {
    LOG.with(|log| log.borrow_mut().push_str(entry));
}

/// A value whose drop shows in the log.
pub struct Noisy(pub u8);

impl Drop for Noisy {
    fn drop(&mut self) {
        log("drop ");
    }
}

/// A value whose drop logs its name, so that the log shows which of two
/// drops comes first.
pub struct Named(pub u8, pub &'static str);

impl Named {
    /// The byte, read through a borrow of the value.
    pub fn byte(&self) -> u8 {
        self.0
    }
}

impl Drop for Named {
    fn drop(&mut self) {
        log(self.1);
        log(" ");
    }
}

/// The value of a future that never waits, as the bodies' `async` blocks.
pub fn block_on<F: std::future::Future>(future: F) -> F::Output {
    let mut future = Box::pin(future);
    let mut context = std::task::Context::from_waker(std::task::Waker::noop());
    match std::future::Future::poll(future.as_mut(), &mut context) {
        std::task::Poll::Ready(value) => value,
        std::task::Poll::Pending => panic!("the future waits"),
    }
}

fn outcome<T: std::fmt::Debug>(f: fn(u8) -> T, b: u8) -> String {
    let result = std::panic::catch_unwind(|| f(b));
    let log = LOG.with(|log| std::mem::take(&mut *log.borrow_mut()));
    match result {
        Ok(value) => format!("{:?}, log {:?}", value, log),
        Err(_) => format!("a panic, log {:?}", log),
    }
}

fn check<T: std::fmt::Debug>(name: &str, plain: fn(u8) -> T, dispatched: fn(u8) -> T) -> bool {
    let mut same = true;
    for b in 0..=255u8 {
        let (expected, actual) = (outcome(plain, b), outcome(dispatched, b));
        if expected != actual {
            println!("{}, byte {}: {} instead of {}", name, b, actual, expected);
            same = false;
        }
    }
    same
}
